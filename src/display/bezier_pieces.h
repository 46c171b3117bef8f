// Cubic Bezier curves cut down to their part near a region: a wave line's points may lie
// anywhere in the 32-bit plane, while only what lies near the sheet is drawn and traced.
#pragma once

#include <array>
#include <vector>

namespace plandrax {

struct BezierCurve {
    std::array<double, 4> x;
    std::array<double, 4> y;
};

struct Region {
    double minX;
    double minY;
    double maxX;
    double maxY;
};

// The pieces of `curve` that may pass through `region`, in curve order. A curve whose control
// points lie within `near` is returned whole. A larger one is halved until each half lies within
// `near`, or lies wholly on one side outside `region` and is dropped (the curve stays within
// its control points' hull). The pieces stay few and small whatever the points.
std::vector<BezierCurve> bezierPiecesNear(const BezierCurve& curve, const Region& region,
                                          const Region& near);

} // namespace plandrax
