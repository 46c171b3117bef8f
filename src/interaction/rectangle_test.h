// Whether a figure is taken by a rectangle dragged on the sheet: fully enclosed when dragged to
// the right, touched when dragged to the left (and by every click).
#pragma once

#include "model/figure.h"
#include "platform/point.h"

#include <array>
#include <cstdint>

namespace plandrax {

// A rectangle from the corner where the drag began (xa, ya) to the opposite one (xb, yb).
struct DragRectangle {
    int32_t xa = 0;
    int32_t ya = 0;
    int32_t xb = 0;
    int32_t yb = 0;

    // Dragged to the right: only fully enclosed figures are taken.
    bool enclosing() const { return xa < xb; }
    // Inside both ranges, ends included.
    bool contains(Point p) const;
};

// The four corners of a text's box, by its alignment, height, width ratio, spacing and angle.
std::array<Point, 4> textBoxCorners(const Figure& text);

// The rule of the rectangle's mode for the figure's kind.
bool rectangleTakes(const Figure& figure, const DragRectangle& rect);

} // namespace plandrax
