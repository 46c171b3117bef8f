// SPLINE entities: a cubic Bézier becomes a wave line, any other spline a chain of its points.
#include "files/dxf_curves.h"

#include <algorithm>
#include <cmath>

namespace plandrax {
namespace {

// Reads a spline's groups into plain arrays and then takes one of two paths. A single cubic Bézier
// keeps its four mapped control points as one figure; anything else is sampled into points, mapped
// to the sheet and handed on as a chain. Sampling evaluates the curve at even parameter steps,
// with substitute knots when the stored ones do not fit the control points. With too few control
// points for the degree, the points themselves serve as the chain.
struct SplineData {
    int32_t degree = 3;
    std::vector<double> knots;
    std::vector<DxfPoint> control;
    std::vector<double> weights;
    std::vector<DxfPoint> fit;
};

SplineData splineData(const DxfValues& values) {
    SplineData s;
    // The degree sizes the arrays and knot indices below, so it is held to 1..11 whatever the file
    // says.
    s.degree = std::clamp(values.integer(71, 3), 1, 11);
    for (const DxfPair& pair : values.pairs()) {
        const double v = leadingDecimal(pair.value);
        switch (pair.code) {
        case 40:
            s.knots.push_back(v);
            break;
        case 41:
            s.weights.push_back(v);
            break;
        case 10:
            // An x opens a new point and the y that follows completes it; a y before any x is
            // dropped.
            s.control.push_back({v, 0.0});
            break;
        case 20:
            if (!s.control.empty())
                s.control.back().y = v;
            break;
        case 11:
            s.fit.push_back({v, 0.0});
            break;
        case 21:
            if (!s.fit.empty())
                s.fit.back().y = v;
            break;
        default:
            break;
        }
    }
    return s;
}

bool isCubicBezier(const SplineData& s) {
    // Eight knots must form two runs of four equal values, such as 0,0,0,0,1,1,1,1: one span,
    // whose curve the control points alone define. Equal weights cancel out, and an empty list
    // passes without front() being called.
    const bool clamped =
        s.knots.empty() || (s.knots.size() == 8 &&
                            std::equal(s.knots.begin() + 1, s.knots.begin() + 4, s.knots.begin()) &&
                            std::equal(s.knots.begin() + 5, s.knots.end(), s.knots.begin() + 4) &&
                            s.knots[0] < s.knots[4]);
    const bool plain = std::all_of(s.weights.begin(), s.weights.end(),
                                   [&](double w) { return w == s.weights.front(); });
    return s.degree == 3 && s.control.size() == 4 && clamped && plain;
}

// A clamped uniform knot vector for splines written without a usable one.
std::vector<double> clampedKnots(size_t controls, int32_t degree) {
    std::vector<double> knots;
    const size_t p = size_t(degree);
    // Needs more controls than the degree, which splinePoints checks first; otherwise this would
    // be zero or wrap round. Five controls of degree 3 give two spans and the knots
    // 0,0,0,0,0.5,1,1,1,1.
    const size_t spans = controls - p;
    for (size_t i = 0; i < controls + p + 1; ++i) {
        knots.push_back(double(std::clamp(i, p, controls) - p) / double(spans));
    }
    return knots;
}

// The spline's point at t by de Boor's algorithm, in homogeneous form for the weights.
DxfPoint deBoor(const SplineData& s, const std::vector<double>& knots, double t) {
    const size_t p = size_t(s.degree);
    const size_t n = s.control.size();
    size_t k = p;
    // Finds the knot span holding t. Stopping at n - 1 lets the end parameter use the last span
    // instead of running past the control points.
    while (k + 1 < n && t >= knots[k + 1]) {
        ++k;
    }
    struct H {
        double x, y, w;
    };
    std::vector<H> d(p + 1);
    for (size_t j = 0; j <= p; ++j) {
        const size_t i = k - p + j;
        // Weights count only when there is one for each control point; otherwise all are 1.
        const double w = s.weights.size() == n ? s.weights[i] : 1.0;
        d[j] = {s.control[i].x * w, s.control[i].y * w, w};
    }
    for (size_t r = 1; r <= p; ++r) {
        // Runs downwards because d[j] needs d[j - 1] from the previous round, before it is
        // overwritten.
        for (size_t j = p; j >= r; --j) {
            const size_t i = k - p + j;
            const double span = knots[i + p + 1 - r] - knots[i];
            // Repeated knots can make the span zero; the factor 0 then avoids a division by zero.
            const double a = span > 0.0 ? (t - knots[i]) / span : 0.0;
            d[j] = {(1 - a) * d[j - 1].x + a * d[j].x, (1 - a) * d[j - 1].y + a * d[j].y,
                    (1 - a) * d[j - 1].w + a * d[j].w};
        }
    }
    const double w = d[p].w != 0.0 ? d[p].w : 1.0;
    return {d[p].x / w, d[p].y / w};
}

std::vector<DxfPoint> splinePoints(const SplineData& s) {
    const size_t n = s.control.size();
    const size_t p = size_t(s.degree);
    if (n <= p) {
        return n >= 2 ? s.control : s.fit;
    }
    // Besides the right count and order, the range from knots[p] to knots[n] must not be empty,
    // since the samples are spread over it.
    const bool usable = s.knots.size() == n + p + 1 &&
                        std::is_sorted(s.knots.begin(), s.knots.end()) && s.knots[p] < s.knots[n];
    const std::vector<double> knots = usable ? s.knots : clampedKnots(n, s.degree);
    const double t0 = knots[p];
    const double t1 = knots[n];
    // Five control points give 80 steps and so 81 points, both ends included.
    const size_t samples = std::clamp<size_t>(16 * n, 32, 4096);
    std::vector<DxfPoint> points;
    points.reserve(samples + 1);
    for (size_t i = 0; i <= samples; ++i) {
        points.push_back(deBoor(s, knots, t0 + (t1 - t0) * double(i) / double(samples)));
    }
    return points;
}

} // namespace

void convertSpline(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                   DxfImporter& importer) {
    const SplineData s = splineData(values);
    const DxfTransform& m = context.toSheet;
    if (isCubicBezier(s)) {
        DxfShape shape{attributes, {}, context.group};
        Figure& f = shape.figure;
        f.kind = KindSpline;
        f.pattern = 1;
        int32_t* xs[] = {&f.x1, &f.x2, &f.x3, &f.x4};
        int32_t* ys[] = {&f.y1, &f.y2, &f.y3, &f.y4};
        for (size_t i = 0; i < 4; ++i) {
            // Mapping the control points is enough: an affine map of a Bézier's control points
            // maps the whole curve.
            const DxfPoint p = m.apply(s.control[i]);
            *xs[i] = sheetUnits(p.x);
            *ys[i] = sheetUnits(p.y);
        }
        importer.put(std::move(shape));
        return;
    }
    std::vector<DxfPoint> points = splinePoints(s);
    if (points.size() < 2) {
        countNotImported(importer.notImported, values.type());
        return;
    }
    for (DxfPoint& p : points) {
        p = m.apply(p);
    }
    addChain(std::move(points), attributes, context.group, importer);
}

} // namespace plandrax
