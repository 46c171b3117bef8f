// The drawing view: surface preparation, the whole paint and its side effects.
#include "display/plandrax_view.h"

#include "display/figure_shapes.h"
#include "display/text_reach.h"
#include "model/figure_codec.h"
#include "model/settings.h"

#include <algorithm>

namespace plandrax {

namespace {

// Figures whose first point lies beyond the largest sheet are not drawn.
constexpr int32_t drawLimit = 5940;

} // namespace

// From the reset box (9999, 9999, 0, 0) a first point (120, 80) gives (120, 80, 120, 80), so the
// first point needs no special case.
void MarkBox::extend(Point p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}

CPlandraxView::CPlandraxView(CPlandraxDoc& d, Host& h, int id) : doc(d), host(h), viewId(id) {
    // startPass() copies this array into each pass, so it must hold valid entries before the first
    // paint.
    handlePoints.fill(NoHandle);
    doc.program.Settings[SetSnapStep] = 20;
}

void CPlandraxView::setPlace(const ViewPlace& place) {
    doc.viewState.zoom = place.zoom;
    doc.viewState.originX = place.originX;
    doc.viewState.originY = place.originY;
    placeOffset = 0;
}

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

void CPlandraxView::indexSelection() {
    // Cleared on each paint, so a slot deselected since the last one doesn't keep its old index.
    // If two selection entries name the same slot, the later one wins.
    selectedIndex_.fill(-1);
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        const int32_t slot = doc.working.selection[size_t(i)].slot;
        if (slot >= 0 && slot < PLOTMAX) {
            selectedIndex_[size_t(slot)] = i;
        }
    }
}

// The callback hands back the surface itself, so startPass() sees the same address for band and
// whole and leaves its mapping and mix mode as they are. Without workers, decoding and drawing run
// on the caller.
void CPlandraxView::OnDraw(Surface& surface) {
    paintView(
        surface, 1,
        [&surface](int32_t, int32_t, const std::function<void(Surface&)>& paint) {
            paint(surface);
        },
        nullptr);
}

void CPlandraxView::OnDraw(Surface& surface, const BandSurfaces& bands, PaintWorkers& workers) {
    // Every pass walks and culls every slot: bands lower than this would spend more on that
    // than they share out.
    constexpr int32_t minBandRows = 96;
    // A client 500 rows high allows 5 passes, fewer if the workers' width is smaller; one of 90
    // rows gives 0, which the clamp raises to 1. At least one pass is needed, since paintSlots()
    // reads the front of passes_.
    const int32_t passes =
        surface.isPrinter() ? 1
                            : std::clamp(surface.clientHeight() / minBandRows, 1, workers.width());
    paintView(surface, passes, bands, &workers);
}

// The order matters: the surface, options and selection index are set up before paintSlots(),
// whose passes read them, possibly on several threads. Group marks and the sheet frame follow on
// the whole surface once all passes have ended, so they lie over the figures.
void CPlandraxView::paintView(Surface& surface, int32_t passes, const BandSurfaces& bands,
                              PaintWorkers* workers) {
    if (doc.viewState.viewReady == 0) {
        return;
    }
    prepareSurface(surface);
    host.startTimer(viewId, TimerHousekeeping, 500);
    // Set before the slots are painted, because startPass() copies this mode to each band.
    surface.setMixMode(MixMode::And);
    options.fontFaces = doc.drawing.fontFaces;
    if (doc.sheet.bgShown && paintBackground && !paintBackground(surface)) {
        host.startTimer(viewId, TimerBackgroundFailed, 1000);
    }
    markBox = {};
    textMarkBox = {};
    options.scaleDenominator = doc.sheet.scaleDenominator;
    options.refMode = doc.viewState.refMode;
    groupsMetCount_ = 0;
    indexSelection();
    const int32_t visited = paintSlots(surface, passes, bands, workers);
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

int32_t CPlandraxView::paintSlots(Surface& surface, int32_t passes, const BandSurfaces& bands,
                                  PaintWorkers* workers) {
    // The map is brought up to date on a worker while the figures are drawn; the paint does
    // not wait for it.
    struct StopRebuild {
        MapRebuild& rebuild;
        // Declared after the rebuild has started, so its destructor runs on each way out of
        // paintSlots(), once the passes have ended and no more figures can be added.
        ~StopRebuild() { rebuild.stop(); } // also when a drawing call throws
    };
    if (keepsCoverMap) {
        rebuild_.start(doc);
    }
    const StopRebuild stopping{rebuild_};
    // The entries are reused from paint to paint, so decodeSlots() sets every field of an occupied
    // slot anew. Entries of empty slots may hold old data, and paintPass() skips them.
    decoded_.resize(size_t(std::clamp(doc.drawing.figureCount, 0, PLOTMAX)));
    passes_.resize(size_t(passes));
    int32_t visited = 0;
    const auto decode = [&](int32_t i) { decodeSlots(i, passes, surface.isPrinter()); };
    const auto pass = [&](int32_t i) {
        bands(i, passes, [&](Surface& band) {
            PaintPass& p = passes_[size_t(i)];
            p.first = i == 0;
            startPass(p, band, surface);
            const int32_t count = paintPass(p);
            if (p.first) {
                visited = count;
            }
        });
    };
    if (workers) {
        // This run returns only when all parts are decoded, so the drawing passes can then read
        // any slot without locking.
        workers->run(passes, decode);
        workers->run(passes, pass);
    } else {
        decode(0);
        pass(0);
    }
    const PaintPass& first = passes_.front();
    // The pointer leads into decoded_ or the working selection, which can change after the paint,
    // so the view keeps a copy. If no slot was visited it is null and the former record stays.
    if (first.record) {
        paintRecord = *first.record;
    }
    markBox = first.markBox;
    handlePoints = first.handlePoints;
    return visited;
}

// Decodes part `part` of `parts` of the slots, as the passes of this paint will meet them.
void CPlandraxView::decodeSlots(int32_t part, int32_t parts, bool printer) {
    const auto count = int32_t(decoded_.size());
    // Neighbouring parts share their bounds, so no slot is missed or decoded twice: 10 slots in 3
    // parts give 0..2, 3..5 and 6..9.
    for (int32_t slot = count * part / parts; slot < count * (part + 1) / parts; ++slot) {
        if (doc.drawing.slotGroup[size_t(slot)] < 0) {
            continue;
        }
        DecodedSlot& d = decoded_[size_t(slot)];
        Figure& record = d.record;
        decodeFigure(doc.drawing.figureTexts[size_t(slot)], record);
        record.slot = slot;
        record.pinkMask = 0;
        // A reference mode of -1 leaves reference lines out on screen and on paper; printRefLines
        // matters only for a printer.
        d.skipped =
            record.refLine != 0 && ((printer && !printRefLines) || doc.viewState.refMode == -1);
        if (printer && !d.skipped) {
            record.refLine = 0; // printed as an ordinary figure
        }
        d.reach = record.kind == KindText ? textReach(record) : shapeReach(record);
    }
}

void CPlandraxView::startPass(PaintPass& pass, Surface& band, const Surface& whole) {
    if (&band != &whole) {
        // A band's surface draws as the whole one does.
        band.setScreenMapping(doc.viewState.zoom, doc.viewState.originX, doc.viewState.originY);
        band.setMixMode(whole.mixMode());
    }
    pass.surface = &band;
    pass.band = &band != &whole;
    pass.shown = band.shownSheet();
    pass.record = nullptr;
    pass.markBox = {};
    // Starts from the view's handles, so entries the first pass doesn't write keep their values
    // when its array is copied back.
    pass.handlePoints = handlePoints;
}

int32_t CPlandraxView::paintPass(PaintPass& pass) {
    int32_t visited = 0;
    for (int32_t slot = 0; slot < int32_t(decoded_.size()); ++slot) {
        if (doc.drawing.slotGroup[size_t(slot)] >= 0) {
            ++visited;
            paintSlot(pass, slot);
        }
    }
    return visited;
}

void CPlandraxView::paintSlot(PaintPass& pass, int32_t slot) {
    const DecodedSlot& d = decoded_[size_t(slot)];
    // Set before the skip test, so a skipped slot still counts as the last record met.
    // paintSelected() replaces it with the working copy.
    pass.record = &d.record;
    if (d.skipped) {
        // Leaves before the map is fed, so a reference line that isn't painted isn't in the map
        // either. A figure that is merely out of view does reach add() below.
        return;
    }
    const bool feedsMap = keepsCoverMap && pass.first;
    // The stored shape comes from the document's record and text even for a selected figure, whose
    // trace below is taken from its working copy.
    const CrossingShape stored =
        feedsMap ? crossingShapeOf(d.record, doc.drawing.figureTexts[size_t(slot)])
                 : CrossingShape{};
    const int32_t index = selectedIndex_[size_t(slot)];
    if (index >= 0) {
        // While a button is down, selected figures are not drawn here, and pass.record stays the
        // stored record, which is then what the map traces.
        if (doc.pointer.buttonDown == 0) {
            paintSelected(pass, index);
        }
    } else if (d.record.x1 <= drawLimit && d.record.y1 <= drawLimit && mayShow(pass, d)) {
        paintFigure(*pass.surface, d.record, options, false);
    }
    if (feedsMap) {
        // Only the first pass gets here, and it walks all slots in ascending order, so the rebuild
        // receives one ordered sequence from a single thread however many bands are drawn.
        rebuild_.add(MapFigure{traceArgsOf(*pass.record), stored});
    }
}

bool CPlandraxView::mayShow(const PaintPass& pass, const DecodedSlot& d) const {
    const int32_t slot = d.record.slot;
    if (!pass.shown || slot == options.dupSlot || slot == options.tinySlot) {
        return true; // the warning marker lies beside the figure
    }
    // A band also leaves out the texts beyond its rows, which would cost every band their
    // layout; one pass over the whole surface hands every text to the surface, which skips
    // those it cannot ink.
    if (d.record.kind == KindText && !pass.band) {
        return true;
    }
    // An unknown reach counts as visible: the figure is drawn rather than wrongly left out.
    return !d.reach || d.reach->overlaps(*pass.shown);
}

void CPlandraxView::paintSelected(PaintPass& pass, int32_t index) {
    const Figure& working = doc.working.selection[size_t(index)];
    pass.record = &working;
    paintFigure(*pass.surface, working, options, true);
    if (pass.surface->isPrinter()) {
        return;
    }
    const int32_t group = doc.drawing.slotGroup[size_t(working.slot)];
    if (group == 0) {
        // Each band draws these marks on its own surface, as it does the figure, so marks that
        // cross a band's edge come out whole.
        paintSelectionMarks(pass);
    } else if (pass.first) {
        // groupsMet_ belongs to the view, not to the pass. Letting one pass write it avoids a race
        // between bands, and that pass meets every selected figure anyway.
        noteGroupMember(working, group); // the marks are drawn after the figures
    }
}

void CPlandraxView::noteGroupMember(const Figure& member, int32_t group) {
    auto met = std::find_if(groupsMet_.begin(), groupsMet_.begin() + groupsMetCount_,
                            [group](const GroupMarks& g) { return g.group == group; });
    if (met == groupsMet_.begin() + groupsMetCount_) {
        // Only the first GroupTableSize groups of one paint get marks.
        if (groupsMetCount_ == GroupTableSize) {
            // With the table full, `met` points past its last entry, so this return must come
            // before the write below. Members of groups already met still extend their boxes.
            return;
        }
        *met = {group, {}, {}};
        ++groupsMetCount_;
    }
    extendGroupBox(member, met->box, met->textBox);
}

} // namespace plandrax
