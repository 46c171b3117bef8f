// The drawing view's timer ticks, its placement point and its focus changes.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"

namespace plandrax {

// Starts the timers of a view that is shown for the first time.
void startViewTimers(CPlandraxView& view);
// Stops every timer of a view that goes away.
void stopViewTimers(CPlandraxView& view);

// What a tick asks of the view's window.
struct TickOutcome {
    bool closeDrawing = false; // close the drawing through the document's close
};

// A timer tick of the view in a client of `client` pixels. `captionEmpty` tells that the
// close box of the view's frame was clicked.
TickOutcome onViewTimer(CPlandraxView& view, int timerId, Extent client, bool captionEmpty);

// The drawing stayed open after its close was asked (the save was cancelled or failed): the
// housekeeping tick, stopped for the question, runs again.
void closeDeclined(CPlandraxView& view);

// The next placement point for a new figure, around the middle of the client: stored as the
// document's placeX, placeY; the placement offset walks one snap step further.
Point takePlacementPoint(CPlandraxView& view, Extent client);

// The view got the keyboard focus: the status bar gets its counts and magnification.
void onViewFocusIn(CPlandraxView& view);
void onViewFocusOut(CPlandraxView& view);

} // namespace plandrax
