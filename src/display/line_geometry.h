// Crossing points of lines and the test whether an angle lies in an arc's span.
#pragma once

#include "model/figure.h"
#include "platform/point.h"

namespace plandrax {

// What a crossing of parallel lines yields: far outside every sheet, so range tests reject it.
inline constexpr int32_t NoCrossing = INT32_MIN;

// A double truncated toward zero; NoCrossing when it is not finite or beyond the int32 range.
int32_t truncateOrFar(double v);

// The crossing of the line through a and b with the line through c and d. (9999, 9999) when
// both are vertical or both horizontal; two parallel oblique lines give a far point.
Point lineIntersection(Point a, Point b, Point c, Point d);

// The crossing of the infinite lines through P1 and P2 of `a` and of `b`; a far point
// (NoCrossing) when they are parallel.
Point intersectLines(const Figure& a, const Figure& b);

// True when `theta` lies in the span from `a1` counter-clockwise to `a2`, both ends included,
// compared in whole milliradians; equal ends span the full turn. `theta` is not reduced, so an
// angle outside -pi..pi never lies in a span.
bool angleInSpan(double theta, double a1, double a2);

} // namespace plandrax
