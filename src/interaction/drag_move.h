// One step of dragging the whole selection (or its pink points) after the pointer.
#pragma once

#include "model/document.h"

namespace plandrax {

// Moves the selection by the step from the drag anchor to `point`, which becomes the anchor,
// and adds the step to the drag total. With Shift (ModShift) nothing moves until the total
// leaves 20 units on an axis; from then on the drag stays on the axis of the larger component.
// With Ctrl (ModCtrl) only the pink points move, and wave lines get new control points.
void dragMove(CPlandraxDoc& doc, Point point, int modifiers);

// Adds `step` to the points of `figure` whose bit is set in `mask` (bit 0 P1 .. bit 3 P4).
void movePoints(Figure& figure, Point step, int32_t mask);

// Adds `step` to every point of the selected figures or, with `pinkOnly`, to their pink points
// only, wave lines then getting new control points.
void moveSelection(CPlandraxDoc& doc, Point step, bool pinkOnly);

} // namespace plandrax
