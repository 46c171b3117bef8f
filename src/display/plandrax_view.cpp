// The drawing view: surface preparation, the whole paint and its side effects.
#include "display/plandrax_view.h"

#include "display/figure_shapes.h"
#include "model/figure_codec.h"
#include "model/settings.h"

#include <algorithm>

namespace plandrax {

namespace {

// Figures whose first point lies beyond the largest sheet are not drawn.
constexpr int32_t drawLimit = 5940;

} // namespace

// The reset box is inside out, so the first point within 0..9999 sets all four edges: (100, 50)
// gives minimum and maximum (100, 50). A negative coordinate lowers the minimum but leaves the
// maximum at 0.
void MarkBox::extend(Point p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}

// The view keeps references, so the document and host must outlive it. Constructing a view also
// writes the snap step into the shared document, even for the temporary view that prints a page.
CPlandraxView::CPlandraxView(CPlandraxDoc& d, Host& h, int id) : doc(d), host(h), viewId(id) {
    handlePoints.fill(NoHandle);
    doc.program.Settings[SetSnapStep] = 20;
}

void CPlandraxView::setPlace(const ViewPlace& place) {
    doc.viewState.zoom = place.zoom;
    doc.viewState.originX = place.originX;
    doc.viewState.originY = place.originY;
    placeOffset = 0;
}

// Derives what a paint needs from the document's zoom, origin, sheet and attributes. These are
// copies, so a later change of the document reaches them only through another call.
void CPlandraxView::prepareSurface(Surface& surface) {
    options.dashTable = fillDashTable();
    const Extent client{surface.clientWidth(), surface.clientHeight()};
    visibleHeight = visibleHeightOf(client.height, doc.viewState.zoom);
    if (surface.isPrinter()) {
        surface.setPrinterMapping();
    } else {
        surface.setScreenMapping(doc.viewState.zoom, doc.viewState.originX, doc.viewState.originY);
    }
    scrollBars = scrollBarsOf(place(), {doc.sheet.sheetWidth, doc.sheet.sheetHeight}, client);
    handleHalf = handleHalfOf(doc.viewState.zoom);
    options.dimEndDots = doc.attributes.dimEndDots;
    options.dimTextHeight = doc.attributes.dimTextHeight;
    options.selectionColour = uint32_t(doc.viewState.selectionColour);
}

// Inverts the selection list into a table by slot, so that paintSlot finds a figure's selection
// index without a search. Slots outside the table are skipped, and if a slot occurs twice the
// later entry wins.
void CPlandraxView::indexSelection() {
    selectedIndex_.fill(-1);
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        const int32_t slot = doc.working.selection[size_t(i)].slot;
        if (slot >= 0 && slot < PLOTMAX) {
            selectedIndex_[size_t(slot)] = i;
        }
    }
}

// One paint runs in a fixed order: mapping and options, background, reset of what the last paint
// left, figures, group marks, sheet frame, then the counts for the program. A view that is not
// ready returns before any of this, so no timer is started and the old results stay.
void CPlandraxView::OnDraw(Surface& surface) {
    if (doc.viewState.viewReady == 0) {
        return;
    }
    prepareSurface(surface);
    host.startTimer(viewId, TimerHousekeeping, 500);
    surface.setMixMode(MixMode::And);
    options.fontFaces = doc.drawing.fontFaces;
    // The empty function is tested before the call because calling it would throw. A background
    // that fails to load only starts a timer; the figures are painted all the same.
    if (doc.sheet.bgShown && paintBackground && !paintBackground(surface)) {
        host.startTimer(viewId, TimerBackgroundFailed, 1000);
    }
    markBox = {};
    textMarkBox = {};
    options.scaleDenominator = doc.sheet.scaleDenominator;
    options.refMode = doc.viewState.refMode;
    // Setting the count to 0 is enough to forget the last paint's groups, since noteGroupMember
    // overwrites an entry before using it.
    groupsMetCount_ = 0;
    shown_ = surface.shownSheet();
    // Must precede paintSlots, which reads the table for every figure it paints.
    indexSelection();
    const int32_t visited = paintSlots(surface);
    // Group marks wait until all slots are done, because a group's box is complete only after its
    // last selected member has been met.
    if (!options.draftPaint && doc.working.selectionCount > 0 && !surface.isPrinter()) {
        paintGroupMarks(surface);
    }
    if (!surface.isPrinter()) {
        paintSheetFrame(surface);
    }
    doc.program.paintedCount = visited;
    doc.program.selectedCount = doc.working.selectionCount;
    doc.program.Settings[SetPendingMagnification] = magnificationPercent(doc.viewState.zoom);
    keyCrossSize = 0;
}

// Slots with a negative group are passed over. The result counts the others, including figures
// that paintSlot then decides not to draw.
int32_t CPlandraxView::paintSlots(Surface& surface) {
    // The map is brought up to date on a worker while the figures are drawn; the paint does
    // not wait for it.
    struct StopRebuild {
        MapRebuild& rebuild;
        ~StopRebuild() { rebuild.stop(); } // also when a drawing call throws
    };
    if (keepsCoverMap) {
        rebuild_.start(doc);
    }
    const StopRebuild stopping{rebuild_};
    int32_t visited = 0;
    for (int32_t slot = 0; slot < doc.drawing.figureCount && slot < PLOTMAX; ++slot) {
        if (doc.drawing.slotGroup[size_t(slot)] >= 0) {
            ++visited;
            paintSlot(surface, slot);
        }
    }
    return visited;
}

// Decodes the slot into the shared paintRecord, draws it if it should show, and hands it to the
// map. A reference line that is left out returns early and so reaches neither the surface nor the
// map.
void CPlandraxView::paintSlot(Surface& surface, int32_t slot) {
    const std::string& text = doc.drawing.figureTexts[size_t(slot)];
    decodeFigure(text, paintRecord);
    paintRecord.slot = slot;
    paintRecord.pinkMask = 0;
    if (paintRecord.refLine != 0) {
        if (surface.isPrinter() && !printRefLines) {
            return;
        }
        if (doc.viewState.refMode == -1) {
            return;
        }
        if (surface.isPrinter()) {
            paintRecord.refLine = 0; // printed as an ordinary figure
        }
    }
    // Taken before drawing, because paintSelected replaces paintRecord with the selection's
    // working copy. The map then gets the crossing shape of the stored figure together with the
    // trace arguments of the record as painted.
    const CrossingShape stored =
        keepsCoverMap ? crossingShapeOf(paintRecord, text) : CrossingShape{};
    const int32_t index = selectedIndex_[size_t(slot)];
    if (index >= 0) {
        // While a button is down, selected figures are not drawn here, though they still go to the
        // map.
        if (doc.pointer.buttonDown == 0) {
            paintSelected(surface, index);
        }
    } else if (paintRecord.x1 <= drawLimit && paintRecord.y1 <= drawLimit && mayShow(paintRecord)) {
        paintFigure(surface, paintRecord, options, false);
    }
    if (keepsCoverMap) {
        rebuild_.add(MapFigure{traceArgsOf(paintRecord), stored});
    }
}

// Leans toward drawing: when the surface has no known shown area or the figure no known reach, the
// answer is true.
bool CPlandraxView::mayShow(const Figure& f) const {
    if (!shown_ || f.slot == options.dupSlot || f.slot == options.tinySlot) {
        return true; // the warning marker lies beside the figure
    }
    const std::optional<SheetArea> reach = shapeReach(f);
    return !reach || reach->overlaps(*shown_);
}

// Draws the working copy from the selection, not the stored figure. Group 0 means no group, and
// such a figure gets its marks at once; a group member only widens its group's box. Printouts get
// neither.
void CPlandraxView::paintSelected(Surface& surface, int32_t index) {
    paintRecord = doc.working.selection[size_t(index)];
    paintFigure(surface, paintRecord, options, true);
    if (surface.isPrinter()) {
        return;
    }
    const int32_t group = doc.drawing.slotGroup[size_t(paintRecord.slot)];
    if (group == 0) {
        paintSelectionMarks(surface);
    } else {
        noteGroupMember(group);
    }
}

// Searches the groups met so far in this paint. If none matches, the search ends at the next free
// entry, or past the array when the table is full, hence the size test before writing. Members of
// a group already in the table still extend its boxes when the table is full.
void CPlandraxView::noteGroupMember(int32_t group) {
    auto met = std::find_if(groupsMet_.begin(), groupsMet_.begin() + groupsMetCount_,
                            [group](const GroupMarks& g) { return g.group == group; });
    if (met == groupsMet_.begin() + groupsMetCount_) {
        // Only the first GroupTableSize groups of one paint get marks.
        if (groupsMetCount_ == GroupTableSize) {
            return;
        }
        *met = {group, {}, {}};
        ++groupsMetCount_;
    }
    extendGroupBox(met->box, met->textBox);
}

} // namespace plandrax
