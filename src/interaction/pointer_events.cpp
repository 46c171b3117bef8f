// The pointer messages of a drawing view.
#include "interaction/pointer_events.h"

#include "interaction/drag_move.h"
#include "interaction/handle_drag.h"
#include "interaction/handle_help.h"
#include "interaction/key_point_search.h"
#include "interaction/modifier_keys.h"
#include "interaction/placing.h"
#include "interaction/rectangle_selection.h"
#include "interaction/text_entry.h"
#include "model/settings.h"

#include <cstdio>

namespace plandrax {
namespace {

// Leaves repaint, status and shape at their defaults, so the kept picture is reused and only the
// inverted feedback over it is drawn again.
PointerOutcome overlayOnly() {
    PointerOutcome outcome;
    outcome.overlay = true;
    return outcome;
}

struct SheetPoints {
    Point exact;   // unsnapped
    Point snapped; // on the snap grid
};

// Both points are needed: hit tests and the drawn band use the exact point, while presses, slides
// and the selecting rectangle use the snapped one.
SheetPoints sheetPointsOf(const CPlandraxView& view, const PointerInput& input) {
    const Point p = pixelToSheet(view.place(), view.visibleHeight, input.px, input.py);
    const int32_t step = view.doc.program.Settings[SetSnapStep];
    return {p, {snap(p.x, step), snap(p.y, step)}};
}

// Selects what lies at the point and marks its pink points; true when anything was taken.
bool clickSelect(CPlandraxDoc& doc, Point at) {
    // A click is handled as a selection with a small rectangle, so clicks and bands share
    // selectByRectangle and markPinkPoints.
    const DragRectangle box = clickBox(at);
    if (!selectByRectangle(doc, box)) {
        return false;
    }
    markPinkPoints(doc, box);
    showHandleHelp(doc, 0);
    return true;
}

// Totals are in tenths of a millimetre: {125, -30} gives "X= 12.5mm Y= -3.0mm". Even the extreme
// int32_t values fit the 64 bytes.
std::string dragTotalText(Point total) {
    char text[64];
    std::snprintf(text, sizeof text, "X=%5.1fmm Y=%5.1fmm", total.x / 10.0, total.y / 10.0);
    return text;
}

// A drag step of the grabbed handle, pivot or key point towards `target`.
void dragStep(CPlandraxDoc& doc, const PointerState& state, Point target, int modifiers) {
    if (modifiers & (ModShift | ModCtrl)) {
        applyHandleDrag(doc, target, modifiers, state.pointerMode);
    } else {
        dragMove(doc, target, modifiers);
    }
}

// An open text entry box follows the dragged text, its top-left corner at the pointer.
void followWithTextEntry(const CPlandraxDoc& doc, const PointerInput& input) {
    if (TextEntryBox* box = openTextEntry(doc.program)) {
        // Integer arithmetic, multiplied first to keep precision: a text height of 26 gives a box
        // 20 pixels high. The width is a fixed 300 pixels.
        const int32_t height = doc.attributes.currentTextHeight * 10 / 13;
        box->moveTo({input.px, input.py, input.px + 300, input.py + height});
    }
}

// The button is up over a selection: which handle the pointer rests on, or a key point.
std::optional<PointerShape> hover(ViewPointer& pointer, Point exact, int modifiers) {
    // Sets the mode that the next pressLeft acts on. It runs only while no press is in progress,
    // which is what keeps the mode frozen during a drag.
    CPlandraxDoc& doc = pointer.view.doc;
    PointerState& state = pointer.state;
    const HandleHit hit = findHandle(doc, pointer.view.handlePoints, exact, state.pickTolerance,
                                     (modifiers & ModCtrl) != 0);
    state.pointerMode = hit.mode;
    // A handle wins over a key point. Switching the key point off here also makes movePointer,
    // which reads the flag again afterwards, drop the cross.
    if (hit.mode != ModeNone) {
        setKeyPointActive(doc.program, false);
    } else if (keyPointActive(doc.program)) {
        state.pointerMode = ModeKeyPoint;
        // A drag from a key point starts at that point with a zero total, so both are prepared
        // before the button goes down.
        doc.pointer.drag.dragAnchor = doc.program.keyPoint;
        doc.pointer.drag.dragTotal = {0, 0};
    }
    showHandleHelp(doc, state.pointerMode);
    return hit.mode != ModeNone ? std::optional(hit.shape) : std::optional(PointerShape::Arrow);
}

// The rubber band follows the pointer while the button is held off every handle; a move
// without the button after a press means the release happened outside the window.
void followBand(ViewPointer& pointer, Point exact, bool leftDown) {
    PointerState& state = pointer.state;
    // Clears the old band before the mode is tested, so a band left from before does not stay on
    // the overlay during a handle drag.
    if (state.rubberBand.drawn() && state.pressed()) {
        state.rubberBand = {};
    }
    if (state.pointerMode >= 0 || !state.pressed()) {
        return;
    }
    if (!leftDown) {
        // Zeroing dragStart is what ends a press, since pressed() tests nothing else. The next
        // move then goes to hover again if something is selected.
        state.dragStart = {0, 0};
        return;
    }
    // The band keeps the drag's direction instead of sorting its corners: going right shows the
    // enclosing guide, going left or straight up or down the crossing one.
    state.rubberBand = {state.dragStart.x, state.dragStart.y, exact.x, exact.y};
    pointer.view.doc.viewState.guideText =
        state.dragStart.x < exact.x ? EnclosingBandGuide : CrossingBandGuide;
}

// Ctrl held off every handle: the sheet slides so that the pressed point stays under the
// pointer.
void slideSheet(ViewPointer& pointer, Point snapped) {
    CPlandraxView& view = pointer.view;
    const Point start = pointer.state.dragStart;
    // With originX 100, a press at x 50 and the pointer now at x 80, the new originX is 70.
    // dragStart stays as it is, because the pressed point keeps its sheet coordinates.
    view.setPlace({view.doc.viewState.zoom, view.doc.viewState.originX + start.x - snapped.x,
                   view.doc.viewState.originY + start.y - snapped.y});
    // The pointer now rests on the pressed point again: a release there selects nothing.
    pointer.state.lastPoint = start;
    pointer.state.rubberBand = {};
}

// Scrolls by half a standard figure towards each edge the pointer is near: within a fifth of
// a standard figure's length in pixels.
bool scrollNearEdge(ViewPointer& pointer, Extent client) {
    // With a figure size of 400 and zoom 200, e is 200 sheet units and f is 400 * 100 / 200 / 5 =
    // 40 pixels. The zoom must not be zero.
    CPlandraxView& view = pointer.view;
    const int32_t size = view.doc.attributes.newFigureSize;
    const int32_t e = size / 2;
    const int32_t f = size * 100 / view.doc.viewState.zoom / 5;
    const Point at = pointer.state.lastPixel;
    ViewPlace place = view.place();
    // Near both opposite edges of a narrow client the two terms cancel. The signs differ between
    // the axes because pixel y grows downwards while originY grows towards the top edge.
    place.originX += (at.x > client.width - f ? e : 0) - (at.x < f ? e : 0);
    place.originY += (at.y < f ? e : 0) - (at.y > client.height - f ? e : 0);
    // An unchanged place reports false, so a press held in the middle of the window causes no
    // repaint on each housekeeping tick.
    if (place == view.place()) {
        return false;
    }
    view.setPlace(place);
    return true;
}

} // namespace

// Starts a press from the mode that hover left behind. The mode is not changed here, so a press
// that newly selects a figure does not drag it; a later move with the button up has to find a
// handle first.
PointerOutcome pressLeft(ViewPointer& pointer, const PointerInput& input) {
    CPlandraxDoc& doc = pointer.view.doc;
    PointerState& state = pointer.state;
    const SheetPoints at = sheetPointsOf(pointer.view, input);
    state.dragStart = at.snapped;
    state.lastPoint = at.snapped;
    state.rubberBand = {};
    state.lastPixel = {input.px, input.py};
    doc.pointer.pivotFixed = 0;
    // On a handle or the pivot the selection must stay as it is, so only a press elsewhere or on a
    // key point selects. An active key point replaces the exact point, so the click hits
    // precisely.
    if (state.pointerMode < 0 || state.pointerMode == ModeKeyPoint) {
        clickSelect(doc, keyPointActive(doc.program) ? doc.program.keyPoint : at.exact);
    }
    // Comes after clickSelect, so the copy is of the figure that this press leaves selected. With
    // several figures selected no copy is taken.
    if (doc.working.selectionCount == 1) {
        doc.working.preDrag = doc.working.selection[0];
    }
    PointerOutcome outcome;
    if (state.pointerMode >= 0) {
        // buttonDown makes paintPointerOverlay draw the selection. The timer asks for that drawing
        // separately from the repaint requested here, and pointerTick stops it at its first tick.
        doc.pointer.buttonDown = 1;
        pointer.view.host.startTimer(pointer.view.viewId, TimerFirstDragDraw, 10);
        outcome.repaint = true;
    }
    return outcome;
}

// Finds the key point first, then picks one of three courses: no selection, hovering over a
// selection, or dragging. The band or the sheet slide follows, for presses off the handles.
PointerOutcome movePointer(ViewPointer& pointer, const PointerInput& input) {
    CPlandraxView& view = pointer.view;
    CPlandraxDoc& doc = view.doc;
    PointerState& state = pointer.state;
    const SheetPoints at = sheetPointsOf(view, input);
    state.lastPixel = {input.px, input.py};
    view.idleTicks = 0;
    const int32_t reach = pointerReach(doc.viewState.zoom, doc.viewState.originX, input.px);
    state.pickTolerance = reach / 2;
    const std::optional<Point> found =
        findKeyPoint(doc.viewState.coverMap, at.exact.x, at.exact.y, reach);
    if (found) {
        doc.program.keyPoint = *found;
    }
    // When nothing is found the old keyPoint value remains but is inactive, so it must be read
    // only while keyPointActive holds.
    setKeyPointActive(doc.program, found.has_value());
    // A key point takes precedence over the snap grid, so a drag can end exactly on a point that
    // lies between grid steps.
    const Point target = keyPointActive(doc.program) ? doc.program.keyPoint : at.snapped;

    PointerOutcome outcome = overlayOnly();
    if (doc.working.selectionCount == 0) {
        state.pointerMode = ModeNone;
    } else if (!state.pressed()) {
        outcome.shape = hover(pointer, at.exact, input.modifiers);
    } else if (state.pointerMode >= 0) {
        dragStep(doc, state, target, input.modifiers);
        followWithTextEntry(doc, input);
        outcome.status = dragTotalText(doc.pointer.drag.dragTotal);
    }
    // Read after hover, which may have switched the key point off in favour of a handle. Zero
    // means that no cross is drawn.
    view.keyCrossSize = keyPointActive(doc.program) ? state.pickTolerance : 0;
    const bool ctrl = (input.modifiers & ModCtrl) != 0;
    // Must come before slideSheet, which replaces lastPoint with dragStart; in the other order,
    // releasing after a slide would select by rectangle.
    state.lastPoint = at.snapped;
    if (!ctrl) {
        followBand(pointer, at.exact, input.leftDown);
    } else if (state.pointerMode < 0 && state.pressed()) {
        slideSheet(pointer, at.snapped);
        outcome.repaint = true;
    }
    state.idleTicks = 0;
    return outcome;
}

PointerOutcome releaseLeft(ViewPointer& pointer, const PointerInput&) {
    CPlandraxDoc& doc = pointer.view.doc;
    PointerState& state = pointer.state;
    PointerOutcome outcome = overlayOnly();
    // Decided before dragStart is cleared below. Both points are snapped, so a movement that stays
    // on one grid point counts as a click, whose selection pressLeft has already made.
    const bool banded =
        state.pointerMode < 0 && state.pressed() && state.dragStart != state.lastPoint;
    if (banded) {
        // The rectangle ends at the snapped point of the last move, not at the release's own
        // pixel, so it can differ slightly from the drawn band.
        const DragRectangle rect{state.dragStart.x, state.dragStart.y, state.lastPoint.x,
                                 state.lastPoint.y};
        if (selectByRectangle(doc, rect)) {
            markPinkPoints(doc, rect);
            showHandleHelp(doc, 0);
        }
        outcome.status = FunctionKeyLegend;
    }
    outcome.repaint = doc.working.selectionCount > 0 || banded;
    doc.pointer.buttonDown = 0;
    state.dragStart = {0, 0};
    state.rubberBand = {};
    if (doc.working.selectionCount == 0) {
        doc.viewState.guideText = SlideGuide;
    }
    return outcome;
}

ContextMenu clickRight(ViewPointer& pointer, const PointerInput& input,
                       const CommandAvailable& available) {
    CPlandraxDoc& doc = pointer.view.doc;
    PointerState& state = pointer.state;
    ContextMenu menu;
    if (doc.working.selectionCount > 0) {
        menu = selectionMenu(doc, available);
    } else {
        const SheetPoints at = sheetPointsOf(pointer.view, input);
        state.menuPoint = at.exact;
        // An active key point is kept as the placement point; otherwise the snapped click becomes
        // one. menuPoint holds the exact click in both cases.
        if (!keyPointActive(doc.program)) {
            doc.program.keyPoint = at.snapped;
            setKeyPointActive(doc.program, true);
        }
        menu = paperMenu(available);
    }
    // Saved before the reset, so the mode under the click is still known once pointerMode is
    // ModeNone.
    state.menuMode = state.pointerMode;
    state.pointerMode = ModeNone;
    return menu;
}

PointerOutcome pointerTick(ViewPointer& pointer, int timerId, Extent client) {
    if (timerId == TimerFirstDragDraw) {
        pointer.view.host.killTimer(pointer.view.viewId, TimerFirstDragDraw);
        return overlayOnly();
    }
    // Applies to a press of either kind, band or handle drag. It works from lastPixel, so
    // scrolling goes on while the pointer rests near an edge and sends no moves.
    if (timerId == TimerHousekeeping && pointer.state.pressed()) {
        PointerOutcome outcome;
        outcome.repaint = scrollNearEdge(pointer, client);
        return outcome;
    }
    return {};
}

void paintPointerOverlay(const ViewPointer& pointer, Surface& surface) {
    const CPlandraxView& view = pointer.view;
    const CPlandraxDoc& doc = view.doc;
    surface.setMixMode(MixMode::Invert);
    if (doc.pointer.buttonDown != 0) {
        // Works on a copy, so the view's own options keep their normal painting flags.
        PainterOptions draft = view.options;
        draft.draftPaint = true;
        draft.dragging = true;
        for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
            paintFigure(surface, doc.working.selection[size_t(i)], draft, true);
        }
    }
    surface.setPen({{0, 0, 0}, 1});
    if (const RubberBand& band = pointer.state.rubberBand; band.drawn()) {
        // The fifth point repeats the first to close the outline.
        surface.polyline(std::array<Point, 5>{{{band.x0, band.y0},
                                               {band.x0, band.y1},
                                               {band.x1, band.y1},
                                               {band.x1, band.y0},
                                               {band.x0, band.y0}}});
    }
    if (const int32_t c = view.keyCrossSize; c != 0) {
        const Point k = doc.program.keyPoint;
        // Two diagonals through the key point: with the point at (100, 200) and c = 5, the first
        // runs from (95, 195) to (105, 205).
        surface.line({k.x - c, k.y - c}, {k.x + c, k.y + c});
        surface.line({k.x + c, k.y - c}, {k.x - c, k.y + c});
    }
}

} // namespace plandrax
