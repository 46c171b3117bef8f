// Halving cubic Bezier curves until their pieces lie near a region.
#include "display/bezier_pieces.h"

#include <algorithm>

namespace plandrax {
namespace {

// A curve is cut by recursive halving, judged by the box around its control points, which always
// encloses the curve. Each piece is kept when its box fits in `near`, dropped when its box misses
// `region`, and otherwise split again. `near` should surround `region` with some margin: a piece
// that reaches `region` but sticks out of `near` keeps being halved.
Region boundsOf(const BezierCurve& c) {
    const auto [minX, maxX] = std::minmax_element(c.x.begin(), c.x.end());
    const auto [minY, maxY] = std::minmax_element(c.y.begin(), c.y.end());
    return {*minX, *minY, *maxX, *maxY};
}

bool within(const Region& inner, const Region& outer) {
    return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY &&
           inner.maxY <= outer.maxY;
}

// Boxes that only touch at an edge count as meeting, so a curve running along the border is not
// dropped.
bool meets(const Region& a, const Region& b) {
    return a.minX <= b.maxX && a.maxX >= b.minX && a.minY <= b.maxY && a.maxY >= b.minY;
}

// The two halves at t = 1/2 (de Casteljau).
std::array<BezierCurve, 2> halves(const BezierCurve& c) {
    std::array<BezierCurve, 2> h;
    auto split = [](const std::array<double, 4>& p, std::array<double, 4>& l,
                    std::array<double, 4>& r) {
        // For 0, 8, 8, 0 the midpoints are 4, 8, 4, then a = b = m = 6, giving 0, 4, 6, 6 and 6,
        // 6, 4, 0. Both halves share m, so no gap opens between them.
        const double p01 = (p[0] + p[1]) / 2, p12 = (p[1] + p[2]) / 2, p23 = (p[2] + p[3]) / 2;
        const double a = (p01 + p12) / 2, b = (p12 + p23) / 2, m = (a + b) / 2;
        l = {p[0], p01, a, m};
        r = {m, b, p23, p[3]};
    };
    split(c.x, h[0].x, h[1].x);
    split(c.y, h[0].y, h[1].y);
    return h;
}

void collect(const BezierCurve& c, const Region& region, const Region& near, int depth,
             std::vector<BezierCurve>& pieces) {
    const Region bounds = boundsOf(c);
    // When the depth runs out the piece is kept, as it may still pass through the region.
    if (within(bounds, near) || depth == 0) {
        pieces.push_back(c);
        return;
    }
    if (!meets(bounds, region)) {
        return;
    }
    // The first half is finished before the second, which keeps the pieces in curve order.
    for (const BezierCurve& half : halves(c)) {
        collect(half, region, near, depth - 1, pieces);
    }
}

} // namespace

std::vector<BezierCurve> bezierPiecesNear(const BezierCurve& curve, const Region& region,
                                          const Region& near) {
    std::vector<BezierCurve> pieces;
    // 64 halvings bring any span of doubles from 32-bit points down to a fraction of a unit.
    collect(curve, region, near, 64, pieces);
    return pieces;
}

} // namespace plandrax
