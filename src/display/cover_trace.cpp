// Tracing figures into the coverage map: lines, circles and ellipses, wave lines, texts.
#include "display/cover_trace.h"

#include "display/bezier_pieces.h"
#include "display/painter_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace plandrax {

namespace {

void markKeyPoint(CoverTracer& tracer, int32_t x, int32_t y) {
    writeCell(tracer, x, y, CoverKeyPoint);
}

void startTrace(CoverTracer& tracer) {
    tracer.paintedCells = 0;
}

// The cells of one trace, collected and handed to plotCells in runs of up to 256, in the
// tracer's order.
class CellBatch {
public:
    CellBatch(CoverTracer& tracer, FigureTexts texts, int32_t slot)
        : tracer_(tracer), texts_(texts), slot_(slot) {}

    CoverMap& map() { return *tracer_.map; }

    void push(int32_t x, int32_t y) {
        cells_[count_++] = {x, y};
        if (count_ == cells_.size()) {
            drain();
        }
    }

    // Plots every cell still waiting; call before anything else writes to the map.
    void drain() {
        plotCells(tracer_, texts_, slot_, std::span(cells_).first(count_));
        count_ = 0;
    }

private:
    CoverTracer& tracer_;
    FigureTexts texts_;
    int32_t slot_;
    std::array<Point, 256> cells_;
    size_t count_ = 0;
};

// The cells from a to b along the faster-changing axis, the far end left out: at step k the
// other coordinate moves by k * change / span, truncated toward zero. The quotient is kept
// up incrementally, and steps whose cells lie beyond the sheet along the axis are skipped.
void traceLineCells(CellBatch& batch, Point a, Point b) {
    // In 64 bits: the differences of points near the 32-bit limits do not fit 32.
    const int64_t dx = int64_t(b.x) - a.x;
    const int64_t dy = int64_t(b.y) - a.y;
    const bool alongX = std::abs(dy) < std::abs(dx);
    if (alongX ? a.x > b.x : a.y > b.y) {
        std::swap(a, b);
    }
    const int64_t span = std::abs(alongX ? dx : dy);
    const int64_t change = (alongX ? int64_t(b.y) - a.y : int64_t(b.x) - a.x);
    if (span <= 0) {
        return;
    }
    const int64_t start = alongX ? a.x : a.y;
    const int64_t side = alongX ? batch.map().sheetWidth : batch.map().sheetHeight;
    const int64_t first = std::clamp<int64_t>(-start, 0, span);
    const int64_t end = std::clamp<int64_t>(side - start, 0, span);
    const int64_t step = std::abs(change); // at most span
    const int32_t sign = change < 0 ? -1 : 1;
    // first * step reaches 2^64 for points near the limits.
    __extension__ using Wide = __int128;
    auto quotient = int64_t(Wide(first) * step / span);
    auto remainder = int64_t(Wide(first) * step % span);
    for (int64_t k = first; k < end; ++k) {
        const int64_t across = sign * quotient;
        if (alongX) {
            batch.push(int32_t(a.x + k), saturated(a.y + across));
        } else {
            batch.push(saturated(a.x + across), int32_t(a.y + k));
        }
        remainder += step;
        if (remainder >= span) {
            remainder -= span;
            ++quotient;
        }
    }
}

// Walks an ellipse counter-clockwise, one 8-connected cell per step. In each of the four
// regions (right, top, left, bottom) it steps along one axis and computes the other
// coordinate; when that would jump by more than a cell it moves on to the next region.
class EllipseWalker {
public:
    EllipseWalker(double cx, double cy, double a, double b, Point start, int region)
        : cx_(cx), cy_(cy), a_(a), b_(b), at_(start), region_(region) {}

    // The next cell, or false when no region can step (a degenerate ellipse).
    bool step(Point& next) {
        for (int tries = 0; tries < 4; ++tries) {
            if (tryRegion(next)) {
                at_ = next;
                return true;
            }
            region_ = (region_ + 1) % 4;
        }
        return false;
    }

private:
    double cx_, cy_, a_, b_;
    Point at_;
    int region_; // 0 right, 1 top, 2 left, 3 bottom

    // The distance from the centre along one axis for an offset along the other; negative
    // outside the ellipse.
    static double across(double offset, double along, double acrossAxis) {
        if (along <= 0) {
            return offset == 0 ? acrossAxis : -1;
        }
        const double q = 1 - (offset / along) * (offset / along);
        return q < 0 ? -1 : acrossAxis * std::sqrt(q);
    }

    bool tryRegion(Point& next) {
        const int32_t side = region_ == 0 || region_ == 1 ? 1 : -1;
        if (region_ % 2 == 0) {
            next.y = saturated(int64_t(at_.y) + (region_ == 0 ? 1 : -1));
            const double d = across(next.y - cy_, b_, a_);
            if (d < 0) {
                return false;
            }
            next.x = roundHalfAway(cx_ + side * d);
            return std::abs(int64_t(next.x) - at_.x) <= 1;
        }
        next.x = saturated(int64_t(at_.x) + (region_ == 1 ? -1 : 1));
        const double d = across(next.x - cx_, a_, b_);
        if (d < 0) {
            return false;
        }
        next.y = roundHalfAway(cy_ + side * d);
        return std::abs(int64_t(next.y) - at_.y) <= 1;
    }
};

// The region an arc starts in, from its start parameter angle.
int regionOf(double w) {
    constexpr double q = std::numbers::pi / 4;
    if (w < q || w >= 7 * q) {
        return 0;
    }
    return w < 3 * q ? 1 : w < 5 * q ? 2 : 3;
}

void traceCircle(CoverTracer& tracer, FigureTexts texts, int32_t slot,
                 std::span<const int32_t, 8> a) {
    const int32_t cx = midpoint(a[0], a[2]);
    const int32_t cy = midpoint(a[1], a[3]);
    const auto r = int32_t(std::abs(int64_t(a[2]) - a[0]) / 2);
    const Point centre{cx, cy};
    startTrace(tracer);
    for (const Point p : {centre, centre - Point{r, 0}, centre + Point{r, 0}, centre - Point{0, r},
                          centre + Point{0, r}}) {
        markKeyPoint(tracer, p.x, p.y);
    }
    if (r == 0) {
        return;
    }
    const Point leftmost = centre - Point{r, 0};
    EllipseWalker walker(cx, cy, r, r, leftmost, 2);
    CellBatch batch(tracer, texts, slot);
    Point cell;
    for (int32_t steps = 0; steps < 100000 && walker.step(cell); ++steps) {
        batch.push(cell.x, cell.y);
        if (cell == leftmost) {
            break;
        }
    }
    batch.drain();
}

// In doubles: the squares of differences of 32-bit coordinates overflow 64 bits.
double distanceSquared(Point p, Point q) {
    const double dx = double(p.x) - q.x;
    const double dy = double(p.y) - q.y;
    return dx * dx + dy * dy;
}

void traceArc(CoverTracer& tracer, FigureTexts texts, int32_t slot, std::span<const int32_t, 8> a) {
    const double width = double(a[2]) - a[0];
    const double height = double(a[3]) - a[1];
    const double cx = (double(a[0]) + a[2]) / 2.0;
    const double cy = (double(a[1]) + a[3]) / 2.0;
    const double toRadians = std::numbers::pi / 1800;
    const double ws = ellipseParamAngle(a[4] * toRadians, width / 2, height / 2);
    const double we = ellipseParamAngle(a[5] * toRadians, width / 2, height / 2);
    auto pointAt = [&](double w) {
        return Point{roundHalfAway(std::cos(w) * width / 2 + cx),
                     roundHalfAway(std::sin(w) * height / 2 + cy)};
    };
    const Point start = pointAt(ws);
    const Point end = pointAt(we);
    startTrace(tracer);
    markKeyPoint(tracer, start.x, start.y);
    markKeyPoint(tracer, end.x, end.y);
    EllipseWalker walker(cx, cy, std::abs(width / 2), std::abs(height / 2), start, regionOf(ws));
    bool near = false;
    double previous = distanceSquared(start, end);
    CellBatch batch(tracer, texts, slot);
    Point cell;
    for (int32_t steps = 1; steps <= 100000 && walker.step(cell); ++steps) {
        batch.push(cell.x, cell.y);
        const double distance = distanceSquared(cell, end);
        if ((cell == end && steps >= 10) || (near && distance > previous)) {
            break;
        }
        // Closeness counts only once the walk has left the start, which may be the end.
        near = near || (distance < 4 && steps >= 10);
        previous = distance;
    }
    batch.drain();
}

// Samples one cubic Bezier along its dominant axis, one sample per integer step.
void traceBezierSamples(CellBatch& batch, BezierCurve c) {
    const bool alongX = std::abs(c.y[3] - c.y[0]) < std::abs(c.x[3] - c.x[0]);
    std::array<double, 4>& axis = alongX ? c.x : c.y;
    if (axis[0] > axis[3]) {
        std::reverse(c.x.begin(), c.x.end());
        std::reverse(c.y.begin(), c.y.end());
    }
    const auto from = int32_t(axis[0]);
    const auto to = int32_t(axis[3]);
    for (int32_t i = from; i < to; ++i) {
        const double t = double(i - from) / double(to - from);
        const double u = 1 - t;
        auto bezier = [&](const std::array<double, 4>& p) {
            return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] +
                   t * t * t * p[3];
        };
        batch.push(roundHalfAway(bezier(c.x)), roundHalfAway(bezier(c.y)));
    }
}

// Traces a wave line. Only its pieces near the map are sampled: one sample per unit of a
// curve whose points lie far off would take billions of steps.
void traceSpline(CoverTracer& tracer, FigureTexts texts, int32_t slot,
                 std::span<const int32_t, 8> a) {
    const BezierCurve curve{{double(a[0]), double(a[2]), double(a[4]), double(a[6])},
                            {double(a[1]), double(a[3]), double(a[5]), double(a[7])}};
    startTrace(tracer);
    markKeyPoint(tracer, a[0], a[1]);
    markKeyPoint(tracer, a[6], a[7]);
    constexpr double side = CoverMapSide;
    const Region map{-1, -1, side + 1, side + 1};
    const Region near{-side, -side, 2 * side, 2 * side};
    CellBatch batch(tracer, texts, slot);
    for (const BezierCurve& piece : bezierPiecesNear(curve, map, near)) {
        traceBezierSamples(batch, piece);
    }
    batch.drain();
}

void tracePolyline(CoverTracer& tracer, FigureTexts texts, int32_t slot,
                   std::span<const Point> points, bool closed) {
    startTrace(tracer);
    const size_t sides = closed ? points.size() : points.size() - 1;
    CellBatch batch(tracer, texts, slot);
    for (size_t i = 0; i < sides; ++i) {
        traceLineCells(batch, points[i], points[(i + 1) % points.size()]);
    }
    batch.drain();
    for (const Point p : points) {
        markKeyPoint(tracer, p.x, p.y);
    }
}

} // namespace

void traceFigure(CoverTracer& tracer, FigureTexts texts, int32_t slot, FigureKind kind,
                 std::span<const int32_t, 8> a) {
    tracer.lastX = -1;
    tracer.lastY = -1;
    tracer.midpointAllowed = true;
    tracer.tracedKind = kind;
    switch (kind) {
    case KindLine: {
        const std::array<Point, 2> ends{{{a[0], a[1]}, {a[2], a[3]}}};
        tracePolyline(tracer, texts, slot, ends, false);
        break;
    }
    case KindLwPolyline: {
        const std::array<Point, 4> corners{
            {{a[0], a[1]}, {a[2], a[3]}, {a[4], a[5]}, {a[6], a[7]}}};
        tracePolyline(tracer, texts, slot, corners, true);
        break;
    }
    case KindCircle:
        traceCircle(tracer, texts, slot, a);
        break;
    case KindArc:
        traceArc(tracer, texts, slot, a);
        break;
    case KindText:
        markKeyPoint(tracer, a[0], a[1]);
        break;
    case KindSpline:
        traceSpline(tracer, texts, slot, a);
        break;
    default:
        break;
    }
}

TraceArgs traceArgsOf(const Figure& f) {
    TraceArgs args{f.slot, f.kind, {f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4, f.y4}};
    if (f.kind == KindCircle) {
        args.a = {saturated(int64_t(f.x1) - f.size),
                  saturated(int64_t(f.y1) - f.size),
                  saturated(int64_t(f.x1) + f.size),
                  saturated(int64_t(f.y1) + f.size),
                  0,
                  0,
                  0,
                  0};
    } else if (f.kind == KindArc) {
        const double toTenths = 1800 / std::numbers::pi;
        args.a = {mirrored(f.x1, f.x2),
                  mirrored(f.y1, f.y2),
                  f.x2,
                  f.y2,
                  roundHalfAway(f.angle1 * toTenths),
                  roundHalfAway(f.angle2 * toTenths),
                  0,
                  0};
    }
    // Arguments the kind does not trace are 0, so that equal traces have equal arguments.
    const size_t used = f.kind == KindLine ? 4 : f.kind == KindText ? 2 : 8;
    std::fill(args.a.begin() + used, args.a.end(), 0);
    if (f.kind == KindDimension || f.kind == KindNone) {
        args.a.fill(0);
    }
    return args;
}

void traceFigureOf(CoverTracer& tracer, FigureTexts texts, const Figure& f) {
    const TraceArgs args = traceArgsOf(f);
    traceFigure(tracer, texts, args.slot, args.kind, args.a);
}

} // namespace plandrax
