// The pointer's state in one drawing view, kept between pointer messages.
#pragma once

#include "platform/point.h"

#include <cstdint>

namespace plandrax {

// A rubber band as last drawn; x0 = 0 when none is drawn.
struct RubberBand {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;

    bool drawn() const { return x0 != 0; }
};

struct PointerState {
    // Snapped sheet point of the last press; (0, 0) while no press is in progress.
    Point dragStart;
    // Snapped sheet point of the last pointer message.
    Point lastPoint;
    RubberBand rubberBand;
    // -1, a handle (0..3, 6, 7), the pivot (4) or a key point (5); frozen during a drag.
    int32_t pointerMode = -1;
    // The pointer mode when the last context menu opened.
    int32_t menuMode = -1;
    // Unsnapped sheet point of the last right click on empty paper.
    Point menuPoint;
    // Half the sheet length of 20 pixels, from the last pointer move.
    int32_t pickTolerance = 0;
    // Seconds without a pointer move, for the autosave.
    int32_t idleTicks = 0;
    // Client pixel of the last pointer message, for scrolling near the window's edge.
    Point lastPixel;

    bool pressed() const { return dragStart != Point{0, 0}; }
};

} // namespace plandrax
