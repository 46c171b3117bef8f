// Geometric helpers of the figure painter: arrow barbs, ellipse angles and offset vectors.
#pragma once

#include "platform/point.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace plandrax {

// The ends of the two barbs of an arrow head at `tip` for a shaft from `tail`: 20 sheet units
// back along the shaft and a third of that sideways at 100 percent. A shaft of length 0 has no
// head: both ends are the tip.
std::pair<Point, Point> arrowBarbs(Point tail, Point tip, int32_t percent);

// The parameter angle of the point of the ellipse with semi-axes |rx|, |ry| that lies in the
// polar direction `angle` from its centre.
double ellipseParamAngle(double angle, double rx, double ry);

// An integer vector of about `length` from `from` toward `to`; (10, 0) when they coincide.
Point offsetVector(Point from, Point to, int32_t length);

// Round to nearest, halves away from zero, as an int32: int32_t(std::lround(v)). Below 2^52
// the fraction v - trunc(v) is exact, so comparing it with one half decides exactly as
// lround does, without its call.
inline int32_t roundHalfAway(double v) {
    if (!(std::abs(v) < 0x1p52)) {
        return int32_t(std::lround(v)); // huge, infinite or NaN
    }
    const auto whole = int64_t(v); // toward zero
    const double fraction = v - double(whole);
    return int32_t(whole + (fraction >= 0.5) - (fraction <= -0.5));
}

} // namespace plandrax
