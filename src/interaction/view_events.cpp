// The drawing view's timer ticks, its placement point and its focus changes.
#include "interaction/view_events.h"

#include "interaction/autosave.h"
#include "interaction/commit_selection.h"
#include "interaction/placing.h"
#include "model/settings.h"

#include <functional>
#include <utility>

namespace plandrax {
namespace {

// Runs on the first start-fit tick and stops the timer at once, so the fit happens a single time.
// The steps depend on their order: the place is set before the placement point is taken, and
// viewReady is set before the waiting callback runs.
void fitOnStart(CPlandraxView& view, Extent client) {
    CPlandraxDoc& doc = view.doc;
    view.host.killTimer(view.viewId, TimerStartFit);
    const ViewPlace whole = fitWholeSheet({doc.sheet.sheetWidth, doc.sheet.sheetHeight}, client);
    // Reading the focus also empties it, so a later fit can't reuse it. An all-default rectangle
    // means that no section was asked for, and the whole sheet is shown.
    const SheetRect focus = std::exchange(doc.viewState.startFocus, {});
    view.setPlace(focus == SheetRect{}
                      ? whole
                      : fitSection({focus.left, focus.bottom},
                                   {focus.right - focus.left, focus.top - focus.bottom}, client,
                                   whole));
    // The point is computed from the view state's zoom and origin, so it has to follow setPlace.
    const Point place = takePlacementPoint(view, client);
    doc.pointer.pivotX = place.x;
    doc.pointer.pivotY = place.y;
    doc.viewState.viewReady = 1;
    // The member is emptied before the call, so the callback runs once and may itself store a new
    // one without losing it.
    if (const std::function<void()> then = std::exchange(view.afterStartFit, {})) {
        then();
    }
    doc.updateAllViews();
}

void rearmHousekeeping(CPlandraxView& view) {
    view.host.startTimer(view.viewId, TimerHousekeeping, 500);
}

void textEntryEnded(CPlandraxView& view) {
    view.host.killTimer(view.viewId, TimerTextEntryEnd);
    commitSelection(view.doc);
    view.doc.viewState.guideText = TextPlacedGuide;
}

TickOutcome housekeeping(CPlandraxView& view, bool captionEmpty) {
    if (captionEmpty) {
        // Stopped first: the close may ask a question while ticks would go on.
        view.host.killTimer(view.viewId, TimerHousekeeping);
        // Housekeeping stays stopped from here until closeDeclined starts it again.
        return {.closeDrawing = true};
    }
    rearmHousekeeping(view);
    return {};
}

} // namespace

void closeDeclined(CPlandraxView& view) {
    rearmHousekeeping(view);
}

void startViewTimers(CPlandraxView& view) {
    view.host.startTimer(view.viewId, TimerStartFit, 200);
    view.host.startTimer(view.viewId, TimerAutosave, 1000);
}

void stopViewTimers(CPlandraxView& view) {
    for (int id : ViewTimers) {
        view.host.killTimer(view.viewId, id);
    }
}

TickOutcome onViewTimer(CPlandraxView& view, int timerId, Extent client, bool captionEmpty) {
    switch (timerId) {
    case TimerStartFit:
        fitOnStart(view, client);
        return {};
    case TimerHousekeeping:
        return housekeeping(view, captionEmpty);
    case TimerRepaint:
        // Makes the repaint a one-shot: undoCommand starts this timer, and its first tick ends it.
        view.host.killTimer(view.viewId, TimerRepaint);
        view.doc.updateAllViews();
        return {};
    case TimerTextEntryEnd:
        textEntryEnded(view);
        return {};
    case TimerAutosave:
        autosaveTick(view);
        return {};
    default:
        return {};
    }
}

Point takePlacementPoint(CPlandraxView& view, Extent client) {
    CPlandraxDoc& doc = view.doc;
    const int32_t g = doc.program.Settings[SetSnapStep];
    // Half the client in sheet units plus the origin, brought to the snap grid by adding g / 2
    // before the integer division; g must not be 0. With g 10, width 800, zoom 100, origin 0 and
    // offset 10: 400 + 5 + 10 = 415, 415 / 10 = 41, so placeX is 410.
    doc.pointer.placeX = g * ((client.width * doc.viewState.zoom / 200 + doc.viewState.originX +
                               g / 2 + view.placeOffset) /
                              g);
    // The offset is subtracted here but added for x, so successive points run along a diagonal.
    doc.pointer.placeY = g * ((client.height * doc.viewState.zoom / 200 + doc.viewState.originY +
                               g / 2 - view.placeOffset) /
                              g);
    view.placeOffset += g;
    // With g 10 the offset goes 0, 10, up to 50, then 60 wraps to -50: eleven different points
    // before one repeats.
    if (view.placeOffset > 5 * g) {
        view.placeOffset = -5 * g;
    }
    return {doc.pointer.placeX, doc.pointer.placeY};
}

void onViewFocusIn(CPlandraxView& view) {
    const CPlandraxDoc& doc = view.doc;
    int32_t figures = 0;
    // A slot with a negative group is not counted, and PLOTMAX bounds the scan whatever
    // figureCount says.
    for (int32_t slot = 0; slot < doc.drawing.figureCount && slot < PLOTMAX; ++slot) {
        figures += doc.drawing.slotGroup[size_t(slot)] >= 0 ? 1 : 0;
    }
    doc.program.paintedCount = figures;
    doc.program.selectedCount = doc.working.selectionCount;
    view.hasFocus = true;
    doc.program.Settings[SetPendingMagnification] = magnificationPercent(doc.viewState.zoom);
}

void onViewFocusOut(CPlandraxView& view) {
    view.hasFocus = false;
}

} // namespace plandrax
