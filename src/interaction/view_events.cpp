// The drawing view's timer ticks, its placement point and its focus changes.
#include "interaction/view_events.h"

#include "model/settings.h"

namespace plandrax {
namespace {

// Every timer a view may run, for the stop at its end.
constexpr int viewTimerIds[] = {
    1, 2, 4, TimerStartFit, 10, TimerBackgroundFailed, TimerHousekeeping};

void fitOnStart(CPlandraxView& view, Extent client) {
    CPlandraxDoc& doc = view.doc;
    view.host.killTimer(view.viewId, TimerStartFit);
    view.setPlace(fitWholeSheet({doc.sheetWidth, doc.sheetHeight}, client));
    const Point place = takePlacementPoint(view, client);
    doc.pivotX = place.x;
    doc.pivotY = place.y;
    doc.viewReady = 1;
    doc.updateAllViews();
}

void rearmHousekeeping(CPlandraxView& view) {
    view.host.startTimer(view.viewId, TimerHousekeeping, 500);
}

TickOutcome housekeeping(CPlandraxView& view, bool captionEmpty) {
    if (captionEmpty) {
        // Stopped first: the close may ask a question while ticks would go on.
        view.host.killTimer(view.viewId, TimerHousekeeping);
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
}

void stopViewTimers(CPlandraxView& view) {
    for (int id : viewTimerIds) {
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
    default:
        return {};
    }
}

Point takePlacementPoint(CPlandraxView& view, Extent client) {
    CPlandraxDoc& doc = view.doc;
    const int32_t g = doc.program.Settings[SetSnapStep];
    doc.placeX = g * ((client.width * doc.zoom / 200 + doc.originX + g / 2 + view.placeOffset) / g);
    doc.placeY =
        g * ((client.height * doc.zoom / 200 + doc.originY + g / 2 - view.placeOffset) / g);
    view.placeOffset += g;
    if (view.placeOffset > 5 * g) {
        view.placeOffset = -5 * g;
    }
    return {doc.placeX, doc.placeY};
}

void onViewFocusIn(CPlandraxView& view) {
    const CPlandraxDoc& doc = view.doc;
    int32_t figures = 0;
    for (int32_t slot = 0; slot < doc.figureCount && slot < PLOTMAX; ++slot) {
        figures += doc.slotGroup[size_t(slot)] >= 0 ? 1 : 0;
    }
    doc.program.paintedCount = figures;
    doc.program.selectedCount = doc.selectionCount;
    view.hasFocus = true;
    doc.program.Settings[SetPendingMagnification] = magnificationPercent(doc.zoom);
}

void onViewFocusOut(CPlandraxView& view) {
    view.hasFocus = false;
}

} // namespace plandrax
