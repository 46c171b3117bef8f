// The construction points of a dimension.
#include "interaction/dimension_points.h"

#include "display/painter_geometry.h"

#include <cmath>

namespace plandrax {

std::optional<Point> dimensionLineStart(const CPlandraxDoc& doc, int32_t offset, int axisMode) {
    const Figure& f = doc.working.selection[0];
    // P1 and P3 in one column means the dimension line ran horizontally. With P1 (0, 0), P2 (100,
    // 0) and offset 40 the start is (0, 40). The minimum offset below does not apply here.
    if (axisMode == 0 && doc.working.preDrag.x1 == doc.working.preDrag.x3) {
        return Point{f.x1,
                     saturated(f.x2 > f.x1 ? int64_t(f.y1) + offset : int64_t(f.y1) - offset)};
    }
    if (axisMode == 0 && doc.working.preDrag.y1 == doc.working.preDrag.y3) {
        return Point{saturated(f.y2 > f.y1 ? int64_t(f.x1) - offset : int64_t(f.x1) + offset),
                     f.y1};
    }
    const double dx = double(f.x2) - f.x1;
    const double dy = double(f.y2) - f.y1;
    const double length = std::hypot(dx, dy);
    // Compared as a square so that the sign of the offset does not matter: 20 and -20 give 400 and
    // pass, 19 gives 361 and fails. The length test prevents a division by zero.
    if (double(offset) * offset < 400 || length == 0) {
        return std::nullopt;
    }
    // (-dy, dx) / length is the unit normal on the left: P1 (0, 0), P2 (30, 40) and offset 50 give
    // (-40, 30).
    return Point{saturated(int64_t(f.x1) + roundHalfAway(offset * -dy / length)),
                 saturated(int64_t(f.y1) + roundHalfAway(offset * dx / length))};
}

// Reads P3, so P3 must be up to date first; the handle drag therefore sets P3 before calling this.
Point dimensionTextPoint(const CPlandraxDoc& doc) {
    const Figure& f = doc.working.selection[0];
    const double theta = std::atan2(double(f.y3) - f.y1, double(f.x3) - f.x1);
    const double g = doc.attributes.dimTextGap;
    const double halfGap = doc.attributes.dimTextGap / 2;
    const double mx = double(f.x3 + (int64_t(f.x2) - f.x1) / 2);
    const double my = double(f.y3 + (int64_t(f.y2) - f.y1) / 2);
    // With P1 (0, 0), P2 (100, 0), P3 (0, 40) and a gap of 20, theta points up, the middle is (50,
    // 40) and the text lands at (40, 60).
    return {roundHalfAway(mx + g * std::cos(theta) - halfGap * std::sin(theta)),
            roundHalfAway(my + g * std::sin(theta) + halfGap * std::cos(theta))};
}

} // namespace plandrax
