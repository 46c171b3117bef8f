// The inner control points of a wave line.
#include "interaction/wave_control_points.h"

#include "display/line_geometry.h"
#include "display/painter_geometry.h"

#include <cmath>

namespace plandrax {

// Works out the inner control points P2 and P3 of a wave line from the length, direction and
// middle of the chord between P1 and P4, which stay as they are. Both lie at the same distance
// from the middle, each turned by a fixed angle from the chord.
void waveControlPoints(Figure& f) {
    const double dx = double(f.x4) - f.x1;
    const double dy = double(f.y4) - f.y1;
    const double g = std::hypot(dx, dy);
    const double theta = std::atan2(dy, dx);
    Point middle{10, 0};
    // Ends that coincide give g = 0, which cannot be divided by; the middle then stays 10 units to
    // the right of P1.
    if (g * g >= 1) {
        const double half = roundHalfAway(g * 0.5);
        middle = {truncateOrFar(dx * half / g), truncateOrFar(dy * half / g)};
    }
    const double reach = g * 0.372678;
    const auto offset = [&](double turn) {
        return Point{
            saturated(int64_t(f.x1) + middle.x + roundHalfAway(std::cos(theta + turn) * reach)),
            saturated(int64_t(f.y1) + middle.y + roundHalfAway(std::sin(theta + turn) * reach))};
    };
    // A chord from (0, 0) to (300, 0) has its middle at (150, 0) and a reach of about 111.8, which
    // gives P2 = (100, 100) and P3 = (200, -100).
    const Point p2 = offset(2.03444396);
    const Point p3 = offset(-1.1071487);
    f.x2 = p2.x;
    f.y2 = p2.y;
    f.x3 = p3.x;
    f.y3 = p3.y;
}

} // namespace plandrax
