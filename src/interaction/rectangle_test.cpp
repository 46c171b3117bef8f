// Whether a figure is taken by a rectangle dragged on the sheet.
#include "interaction/rectangle_test.h"

#include "display/figure_text.h"
#include "display/line_geometry.h"
#include "display/painter_geometry.h"
#include "model/wide_int.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace plandrax {
namespace {

using std::numbers::pi;

using Wide = WideInt;

// The wave-line walk takes at most this many samples: a chord of a kilometre at print size
// is still sampled every 10 units, and a far end point cannot stall the scan.
constexpr int64_t maxSamples = 100000;

bool between(int32_t v, int32_t a, int32_t b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

bool inRange(int64_t v, int64_t a, int64_t b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// A point computed from figure points in 64 bits, which may lie beyond the int32 range.
struct WidePoint {
    int64_t x;
    int64_t y;
};

bool containsWide(const DragRectangle& r, WidePoint p) {
    return inRange(p.x, r.xa, r.xb) && inRange(p.y, r.ya, r.yb);
}

std::array<Point, 4> pointsOf(const Figure& f) {
    return {{{f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4}}};
}

bool allInside(const DragRectangle& r, std::span<const Point> points) {
    return std::all_of(points.begin(), points.end(), [&r](Point p) { return r.contains(p); });
}

bool anyInside(const DragRectangle& r, std::span<const Point> points) {
    return std::any_of(points.begin(), points.end(), [&r](Point p) { return r.contains(p); });
}

// The line through s and t meets an edge line of the rectangle at a point that lies on the
// edge and, on the other axis, within the span from spanA to spanB.
bool crossesEdge(const DragRectangle& r, Point s, Point t, Point spanA, Point spanB) {
    for (const int32_t x : {r.xa, r.xb}) {
        const Point i = lineIntersection(s, t, {x, r.ya}, {x, r.yb});
        if (between(i.y, r.ya, r.yb) && between(i.x, spanA.x, spanB.x)) {
            return true;
        }
    }
    for (const int32_t y : {r.ya, r.yb}) {
        const Point i = lineIntersection(s, t, {r.xa, y}, {r.xb, y});
        if (between(i.x, r.xa, r.xb) && between(i.y, spanA.y, spanB.y)) {
            return true;
        }
    }
    return false;
}

bool sideCrosses(const DragRectangle& r, Point s, Point t) {
    return crossesEdge(r, s, t, s, t);
}

bool anySideCrosses(const DragRectangle& r, const std::array<Point, 4>& corners) {
    for (size_t i = 0; i < 4; ++i) {
        if (sideCrosses(r, corners[i], corners[(i + 1) % 4])) {
            return true;
        }
    }
    return false;
}

// The far end of a dimension line that starts at P3: P3 moved by P2 - P1, or by that vector
// halved until the end lies in the int32 range, which keeps the line's direction.
Point dimensionLineEnd(const Figure& f) {
    if (f.x1 == f.x3) {
        return {f.x2, f.y3};
    }
    if (f.y3 == f.y1) {
        return {f.x3, f.y2};
    }
    int64_t dx = int64_t(f.x2) - f.x1;
    int64_t dy = int64_t(f.y2) - f.y1;
    while (saturated(f.x3 + dx) != f.x3 + dx || saturated(f.y3 + dy) != f.y3 + dy) {
        dx /= 2;
        dy /= 2;
    }
    return {int32_t(f.x3 + dx), int32_t(f.y3 + dy)};
}

bool dimensionTouched(const DragRectangle& r, const Figure& f) {
    const auto p = pointsOf(f);
    return anyInside(r, std::span(p).subspan(1)) ||
           crossesEdge(r, p[2], dimensionLineEnd(f), p[0], p[1]);
}

bool circleTouched(const DragRectangle& r, const Figure& f) {
    const Wide radius = f.size;
    const auto touches = [&](int32_t edge, int32_t centre, int32_t across, int32_t lo, int32_t hi) {
        const Wide d = Wide(edge) - centre;
        const Wide q = radius * radius - d * d;
        if (q < 0) {
            return false;
        }
        const double root = std::sqrt(double(q));
        return between(truncateOrFar(across + root), lo, hi) ||
               between(truncateOrFar(across - root), lo, hi);
    };
    for (const int32_t y : {r.ya, r.yb}) {
        if (touches(y, f.y1, f.x1, r.xa, r.xb)) {
            return true;
        }
    }
    for (const int32_t x : {r.xa, r.xb}) {
        if (touches(x, f.x1, f.y1, r.ya, r.yb)) {
            return true;
        }
    }
    return false;
}

// An arc's radii; none for a degenerate ellipse, which a rectangle never takes.
struct ArcRadii {
    int64_t rx;
    int64_t ry;
    int64_t k; // rx * 100 / ry
};
std::optional<ArcRadii> arcRadiiOf(const Figure& f) {
    const int64_t rx = int64_t(f.x2) - f.x1;
    const int64_t ry = int64_t(f.y2) - f.y1;
    if (ry == 0 || rx * 100 / ry == 0) {
        return std::nullopt;
    }
    return ArcRadii{rx, ry, rx * 100 / ry};
}

Point arcEnd(const Figure& f, const ArcRadii& a, double angle) {
    return {truncateOrFar(std::cos(angle) * double(a.rx) + f.x1),
            truncateOrFar(std::sin(angle) * double(a.ry) + f.y1)};
}

bool arcEnclosed(const DragRectangle& r, const Figure& f, const ArcRadii& a) {
    if (!r.contains(arcEnd(f, a, f.angle1)) || !r.contains(arcEnd(f, a, f.angle2))) {
        return false;
    }
    const std::pair<double, WidePoint> extremes[] = {{0.0, {f.x2, f.y1}},
                                                     {pi / 2, {f.x1, f.y2}},
                                                     {pi, {f.x1 - a.rx, f.y1}},
                                                     {-pi / 2, {f.x1, f.y1 - a.ry}}};
    return std::all_of(std::begin(extremes), std::end(extremes), [&](const auto& e) {
        return !angleInSpan(e.first, f.angle1, f.angle2) || containsWide(r, e.second);
    });
}

bool arcMeetsHorizontalEdge(const DragRectangle& r, const Figure& f, const ArcRadii& a, int32_t y) {
    if (!inRange(y, f.y1 - a.ry, f.y2)) {
        return false;
    }
    const int64_t dy = int64_t(y) - f.y1;
    const Wide q = Wide(a.ry) * a.ry - Wide(dy) * dy;
    if (q < 0) {
        return false;
    }
    const double dx = double(a.k) * std::sqrt(double(q)) / 100;
    for (const double side : {dx, -dx}) {
        if (between(truncateOrFar(f.x1 + side), r.xa, r.xb) &&
            angleInSpan(std::atan2(double(dy), side), f.angle1, f.angle2)) {
            return true;
        }
    }
    return false;
}

bool arcMeetsVerticalEdge(const DragRectangle& r, const Figure& f, const ArcRadii& a, int32_t x) {
    if (!inRange(x, f.x1 - a.k * a.ry / 100, f.x2)) {
        return false;
    }
    const int64_t ox = int64_t(x) - f.x1;
    const Wide q = Wide(a.ry) * a.ry + Wide(-ox) * ox * 10000 / a.k / a.k;
    if (q < 0) {
        return false;
    }
    const double dy = std::sqrt(double(q));
    for (const double side : {dy, -dy}) {
        if (between(truncateOrFar(f.y1 + side), r.ya, r.yb) &&
            angleInSpan(std::atan2(side, double(ox)), f.angle1, f.angle2)) {
            return true;
        }
    }
    return false;
}

bool arcTouched(const DragRectangle& r, const Figure& f, const ArcRadii& a) {
    if (r.contains(arcEnd(f, a, f.angle1))) {
        return true;
    }
    return arcMeetsHorizontalEdge(r, f, a, r.ya) || arcMeetsHorizontalEdge(r, f, a, r.yb) ||
           arcMeetsVerticalEdge(r, f, a, r.xa) || arcMeetsVerticalEdge(r, f, a, r.xb);
}

Point bezierAt(const std::array<Point, 4>& p, double t) {
    const double s = 1 - t;
    const double w[] = {s * s * s, 3 * t * s * s, 3 * t * t * s, t * t * t};
    double x = 0;
    double y = 0;
    for (size_t i = 0; i < 4; ++i) {
        x += p[i].x * w[i];
        y += p[i].y * w[i];
    }
    return {roundHalfAway(x), roundHalfAway(y)};
}

// Samples the wave line every 10 units along the axis on which its ends lie farther apart.
bool splineTouched(const DragRectangle& r, const Figure& f) {
    auto p = pointsOf(f);
    const bool alongX = std::abs(int64_t(f.y4) - f.y1) < std::abs(int64_t(f.x4) - f.x1);
    const auto run = [alongX](Point q) { return alongX ? q.x : q.y; };
    if (run(p[3]) < run(p[0])) {
        std::reverse(p.begin(), p.end());
    }
    const int64_t from = run(p[0]);
    const int64_t to = run(p[3]);
    const int64_t step =
        to - from <= 10 * maxSamples ? 10 : (to - from) / maxSamples / 10 * 10 + 10;
    for (int64_t v = from; v < to; v += step) {
        if (r.contains(bezierAt(p, double(v - from) / double(to - from)))) {
            return true;
        }
    }
    return false;
}

bool enclosed(const DragRectangle& r, const Figure& f) {
    const auto p = pointsOf(f);
    switch (f.kind) {
    case KindLine:
    case KindDimension:
        return allInside(r, std::span(p).first(2));
    case KindCircle: {
        const int64_t x = f.x1, y = f.y1, size = f.size;
        return containsWide(r, {x - size, y - size}) && containsWide(r, {x + size, y + size});
    }
    case KindArc: {
        const auto radii = arcRadiiOf(f);
        return radii && arcEnclosed(r, f, *radii);
    }
    case KindText:
        return allInside(r, textBoxCorners(f));
    case KindLwPolyline:
        return allInside(r, p);
    case KindSpline:
        return r.contains(p[0]) && r.contains(p[3]);
    default:
        return false;
    }
}

// The length of a text's box: its character advance for each character, held to the int32
// range.
int32_t textLength(const Figure& t) {
    return saturated(int64_t(textAdvance(t)) * int64_t(t.text.size()));
}

// An extent that holds every point the crossing test can find for the figure, one unit wider
// for truncated crossing points; nothing for a dimension, whose test reaches beyond its points.
struct Reach {
    int64_t x0, y0, x1, y1;
};
Reach around(int64_t x, int64_t y, int64_t rx, int64_t ry) {
    return {x - rx - 1, y - ry - 1, x + rx + 1, y + ry + 1};
}
std::optional<Reach> crossingReach(const Figure& f) {
    switch (f.kind) {
    case KindCircle:
        return around(f.x1, f.y1, std::abs(int64_t(f.size)), std::abs(int64_t(f.size)));
    case KindArc:
        return around(f.x1, f.y1, std::abs(int64_t(f.x2) - f.x1), std::abs(int64_t(f.y2) - f.y1));
    case KindText: {
        // The box lies within its length and half height of the insertion point.
        const int64_t reach = std::abs(int64_t(textLength(f))) + int64_t(f.text.size()) +
                              std::abs(int64_t(f.size)) / 2 + 2;
        return around(f.x1, f.y1, reach, reach);
    }
    case KindLine:
        return Reach{std::min(f.x1, f.x2) - 1LL, std::min(f.y1, f.y2) - 1LL,
                     std::max(f.x1, f.x2) + 1LL, std::max(f.y1, f.y2) + 1LL};
    case KindLwPolyline:
    case KindSpline: {
        const auto [x0, x1] = std::minmax({f.x1, f.x2, f.x3, f.x4});
        const auto [y0, y1] = std::minmax({f.y1, f.y2, f.y3, f.y4});
        return Reach{x0 - 1LL, y0 - 1LL, x1 + 1LL, y1 + 1LL};
    }
    default:
        return std::nullopt;
    }
}

bool outOfReach(const DragRectangle& r, const Figure& f) {
    const auto reach = crossingReach(f);
    return reach && (reach->x0 > std::max(r.xa, r.xb) || reach->x1 < std::min(r.xa, r.xb) ||
                     reach->y0 > std::max(r.ya, r.yb) || reach->y1 < std::min(r.ya, r.yb));
}

bool touched(const DragRectangle& r, const Figure& f) {
    if (outOfReach(r, f)) {
        return false; // most figures of a drawing lie far from a click
    }
    const auto p = f.kind == KindText ? textBoxCorners(f) : pointsOf(f);
    if (f.kind != KindArc && f.kind != KindNone && r.contains(p[0])) {
        return true;
    }
    switch (f.kind) {
    case KindDimension:
        return dimensionTouched(r, f);
    case KindLine:
        return sideCrosses(r, p[0], p[1]);
    case KindLwPolyline:
    case KindText:
        return anySideCrosses(r, p);
    case KindCircle:
        return circleTouched(r, f);
    case KindArc: {
        const auto radii = arcRadiiOf(f);
        return radii && arcTouched(r, f, *radii);
    }
    case KindSpline:
        return splineTouched(r, f);
    default:
        return false;
    }
}

} // namespace

bool DragRectangle::contains(Point p) const {
    return between(p.x, xa, xb) && between(p.y, ya, yb);
}

std::array<Point, 4> textBoxCorners(const Figure& t) {
    const int32_t e = t.size / 2;
    const int32_t length = textLength(t);
    const double ux = std::cos(t.angle1), uy = std::sin(t.angle1);
    const double vx = std::cos(t.angle1 + pi / 2), vy = std::sin(t.angle1 + pi / 2);
    // P1 + u * along + v * across, each product rounded apart.
    const auto at = [&](int32_t along, int32_t across) {
        return Point{
            saturated(int64_t(t.x1) + roundHalfAway(ux * along) + roundHalfAway(vx * across)),
            saturated(int64_t(t.y1) + roundHalfAway(uy * along) + roundHalfAway(vy * across))};
    };
    const int32_t start = t.angle2 == 1   ? -(length / 2)
                          : t.angle2 == 2 ? saturated(-int64_t(length))
                                          : 0;
    const int32_t end = t.angle2 == 1 ? length / 2 : t.angle2 == 2 ? 0 : length;
    return {at(start, e), at(start, -e), at(end, -e), at(end, e)};
}

bool rectangleTakes(const Figure& figure, const DragRectangle& rect) {
    if (figure.kind == KindText && rect.contains({figure.x1, figure.y1})) {
        return true;
    }
    return rect.enclosing() ? enclosed(rect, figure) : touched(rect, figure);
}

} // namespace plandrax
