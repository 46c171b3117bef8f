// Thinning a dense chain of points to the segments that follow it within a tolerance.
#include "files/dxf_chain.h"

#include <cmath>
#include <utility>

namespace plandrax {
namespace {

// The distance of p from the segment a–b.
double distance(DxfPoint p, DxfPoint a, DxfPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A span whose two ends coincide, as in a closed chain, has no direction, so t stays 0 and the
    // distance is taken to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

std::vector<DxfPoint> thinnedChain(const std::vector<DxfPoint>& chain, double tolerance) {
    if (chain.size() < 3) {
        return chain;
    }
    std::vector<bool> keep(chain.size(), false);
    keep.front() = keep.back() = true;
    // Spans wait on an explicit stack, so a long chain cannot exhaust the call stack; the order
    // they are taken in does not change which points stay.
    std::vector<std::pair<size_t, size_t>> spans{{0, chain.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        size_t farthest = first;
        // With no point between the ends this stays at -1, which no tolerance of zero or more lets
        // through.
        double most = -1.0;
        for (size_t i = first + 1; i < last; ++i) {
            const double d = distance(chain[i], chain[first], chain[last]);
            if (d > most) {
                most = d;
                farthest = i;
            }
        }
        // For (0,0), (5,1), (10,0) and tolerance 0.25 the middle point lies 1 away, so it stays
        // and splits the span.
        if (most > tolerance) {
            keep[farthest] = true;
            spans.push_back({first, farthest});
            spans.push_back({farthest, last});
        }
    }
    std::vector<DxfPoint> out;
    for (size_t i = 0; i < chain.size(); ++i) {
        if (keep[i]) {
            out.push_back(chain[i]);
        }
    }
    return out;
}

} // namespace plandrax
