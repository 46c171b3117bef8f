// What a drag of a grabbed handle keeps between its steps.
#pragma once

#include "platform/point.h"

#include <cstdint>

namespace plandrax {

// A component of `dragTotal` that locks a Shift drag onto the other axis.
inline constexpr int32_t AxisLocked = 999999;

struct DragState {
    // The handle position a drag starts from; afterwards the last point applied.
    Point dragAnchor;
    // Displacement applied since the handle was grabbed (shown while dragging).
    Point dragTotal;
    // For a grabbed end of a line or wave line: 0 vertical, 1 horizontal, 2 oblique.
    int32_t lineAxis = 0;
    // For a grabbed box corner: the side to the next corner is taller than wide.
    bool boxSideVertical = false;
};

} // namespace plandrax
