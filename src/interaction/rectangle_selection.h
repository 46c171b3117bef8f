// Selecting by a dragged rectangle or a click, and marking the points a Ctrl drag moves alone.
#pragma once

#include "interaction/rectangle_test.h"
#include "model/document.h"

namespace plandrax {

// Commits the selection first, then decodes every live slot and selects (or, with Shift held,
// deselects) each figure the rectangle takes, a grouped figure with its whole group. True when
// any figure was passed to the select operation. The selection summary is
// refreshed.
bool selectByRectangle(CPlandraxDoc& doc, const DragRectangle& rect);

// The box of a click at (x, y): 0.3 mm each way, in crossing mode.
DragRectangle clickBox(Point at);

// Sets the pink bit of every point of the selection inside the rectangle; grouped figures,
// circles and arcs become pink everywhere, wave lines only at their ends.
void markPinkPoints(CPlandraxDoc& doc, const DragRectangle& rect);

} // namespace plandrax
