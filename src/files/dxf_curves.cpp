// Circles, arcs and ellipses: kept as figures where the record holds them, else point chains.
#include "files/dxf_curves.h"

#include <cmath>
#include <numbers>

namespace plandrax {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Degrees as the decoder turns them into radians.
double radians(double degrees) {
    return degrees / 180.0 * std::numbers::pi;
}

double length(DxfPoint v) {
    return std::hypot(v.x, v.y);
}

// The polar angle of an end, with the decoder's zero for "no angle".
double polar(double dy, double dx) {
    const double angle = std::atan2(dy, dx);
    // Rounding can leave an end on the positive x axis at a tiny angle of either sign; both become
    // exactly zero.
    return std::abs(angle) < 1e-12 ? 0.0 : angle;
}

// Segments for `span` radians of a curve of radius `radius` (sheet units) within the tolerance.
int32_t segmentCount(double radius, double span) {
    constexpr int32_t Most = 4096;
    // The negated test also sends a NaN radius here, before the division and acos below.
    if (!(radius > DxfChainTolerance)) {
        return 4;
    }
    // A chord over angle s lies at most r(1 - cos(s/2)) from its arc; setting that equal to the
    // tolerance gives the step. Radius 100 gives about 0.1414 radians, so a full circle takes 45
    // segments.
    const double step = 2.0 * std::acos(1.0 - DxfChainTolerance / radius);
    // The clamp comes before the cast, so a huge count never overflows the integer; beyond the
    // cap, chords of a very large radius may stray further than the tolerance.
    return static_cast<int32_t>(std::clamp(std::ceil(std::abs(span) / step), 4.0, double(Most)));
}

// The tolerance grows with the vectors' lengths, so the test works alike at any size. The second
// case covers axes swapped by a quarter turn.
bool alongAxes(DxfPoint u, DxfPoint v) {
    const double tolerance = 1e-9 * (length(u) + length(v));
    return (std::abs(u.y) <= tolerance && std::abs(v.x) <= tolerance) ||
           (std::abs(u.x) <= tolerance && std::abs(v.y) <= tolerance);
}

} // namespace

void addChain(std::vector<DxfPoint> points, const Figure& attributes, int32_t group,
              DxfImporter& importer) {
    // The figure serves as a pattern for the segments: the fit copies it for each pair of
    // neighbouring kept points and overwrites the ends.
    DxfShape shape{attributes, std::move(points), group};
    shape.figure.kind = KindLine;
    shape.figure.flags = 0;
    shape.figure.pattern = 0;
    importer.put(std::move(shape));
}

void addEllipseArc(DxfPoint centre, DxfPoint u, DxfPoint v, double t0, double t1, bool whole,
                   const Figure& attributes, int32_t group, DxfImporter& importer) {
    // A negative cross product means that growing t runs clockwise on the sheet, as after a
    // mirroring.
    const bool clockwise = u.x * v.y - u.y * v.x < 0.0;
    if (whole) {
        t0 = 0.0;
        t1 = TwoPi;
    } else if (t1 <= t0) {
        // Adds the fewest whole turns that bring t1 past t0: from 3π/2 to π/2 the end becomes
        // 5π/2, a sweep of π. The small addend makes equal ends a full turn instead of an empty
        // one.
        t1 += TwoPi * std::ceil((t0 - t1) / TwoPi + 1e-12);
    }
    auto at = [&](double t) {
        return DxfPoint{centre.x + u.x * std::cos(t) + v.x * std::sin(t),
                        centre.y + u.y * std::cos(t) + v.y * std::sin(t)};
    };
    if (alongAxes(u, v)) {
        DxfShape shape{attributes, {}, group};
        Figure& f = shape.figure;
        f.kind = KindArc;
        f.x1 = sheetUnits(centre.x);
        f.y1 = sheetUnits(centre.y);
        // One of the two x parts is nearly zero, so their sum is the half-width whichever vector
        // lies along x; the same holds for y.
        f.x2 = f.x1 + sheetUnits(std::abs(u.x) + std::abs(v.x));
        f.y2 = f.y1 + sheetUnits(std::abs(u.y) + std::abs(v.y));
        // Swapping the ends of a clockwise arc keeps the same stretch of curve when it is stored
        // counter-clockwise.
        const DxfPoint a = at(clockwise ? t1 : t0);
        const DxfPoint b = at(clockwise ? t0 : t1);
        // The record holds polar angles, not parameters: with u = (20,0), v = (0,10) and t = π/4
        // the angle is atan2(7.07, 14.14), about 0.464 instead of 0.785.
        f.angle1 = whole ? 0.0 : polar(a.y - centre.y, a.x - centre.x);
        f.angle2 = whole ? 0.0 : polar(b.y - centre.y, b.x - centre.x);
        importer.put(std::move(shape));
        return;
    }
    // With u and v perpendicular, the ellipse is a circle of the longer radius squeezed one way,
    // so its chords stray no further than that circle's would.
    const int32_t n = segmentCount(std::max(length(u), length(v)), t1 - t0);
    std::vector<DxfPoint> points;
    points.reserve(size_t(n) + 1);
    for (int32_t i = 0; i <= n; ++i) {
        points.push_back(at(t0 + (t1 - t0) * i / n));
    }
    addChain(std::move(points), attributes, group, importer);
}

void addArc(DxfPoint centre, double radius, double start, double end, const Figure& attributes,
            const DxfContext& context, DxfImporter& importer) {
    const DxfTransform& m = context.toSheet;
    const DxfPoint c = m.apply(centre);
    if (m.keepsShapes()) {
        DxfShape shape{attributes, {}, context.group};
        Figure& f = shape.figure;
        f.kind = KindArc;
        f.x1 = sheetUnits(c.x);
        f.y1 = sheetUnits(c.y);
        const int32_t r = sheetUnits(radius * m.scale());
        f.x2 = f.x1 + r;
        f.y2 = f.y1 + r;
        const double turn = m.rotation();
        // Mirroring turns an angle a into turn - a and reverses the direction, so start and end
        // also change places. With no turn, 30° to 90° becomes -90° to -30°.
        f.angle1 = m.mirrors() ? turn - end : start + turn;
        f.angle2 = m.mirrors() ? turn - start : end + turn;
        importer.put(std::move(shape));
        return;
    }
    // A linear map keeps the form centre + u cos t + v sin t, so the original start and end angles
    // still serve as parameters once both radii are mapped.
    addEllipseArc(c, m.applyVector({radius, 0.0}), m.applyVector({0.0, radius}), start, end, false,
                  attributes, context.group, importer);
}

void convertCircle(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                   DxfImporter& importer) {
    // True means the importer has taken the entity, so its groups are not read again here.
    if (importer.putDecoded(attributes, context)) {
        return;
    }
    const DxfTransform& m = context.toSheet;
    const double r = values.number(40);
    const DxfPoint c = m.apply(values.point(10));
    if (m.keepsShapes()) {
        // The kind is not set here, so it comes from the attributes.
        DxfShape shape{attributes, {}, context.group};
        shape.figure.x1 = sheetUnits(c.x);
        shape.figure.y1 = sheetUnits(c.y);
        shape.figure.size = sheetUnits(r * m.scale());
        importer.put(std::move(shape));
        return;
    }
    addEllipseArc(c, m.applyVector({r, 0.0}), m.applyVector({0.0, r}), 0.0, TwoPi, true, attributes,
                  context.group, importer);
}

void convertArc(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                DxfImporter& importer) {
    if (!importer.putDecoded(attributes, context)) {
        addArc(values.point(10), values.number(40), radians(values.number(50)),
               radians(values.number(51)), attributes, context, importer);
    }
}

// An ELLIPSE: centre, major axis end relative to it, axis ratio and the parameters of its ends
// in radians. Written without its subclass marker it is a figure of this program's own form,
// which the decoder reads.
void convertEllipse(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                    DxfImporter& importer) {
    const DxfTransform& m = context.toSheet;
    if (values.text().find("AcDbEllipse") == std::string_view::npos) {
        DxfShape shape{attributes, {}, context.group};
        importer.put(std::move(shape));
        return;
    }
    const DxfPoint major = values.point(11);
    const double ratio = values.number(40, 1.0);
    // The major axis turned a quarter counter-clockwise and scaled by the ratio: (20,0) with 0.5
    // gives (0,10).
    const DxfPoint minor{-major.y * ratio, major.x * ratio};
    const double t0 = values.number(41, 0.0);
    const double t1 = values.number(42, TwoPi);
    // Ends a full turn apart within rounding, or equal, mean the whole ellipse, as do the defaults
    // when groups 41 and 42 are absent.
    const bool whole = std::abs(std::abs(t1 - t0) - TwoPi) < 1e-9 || t0 == t1;
    // The mapped axes need not stay perpendicular; the chain branch accepts any pair of vectors.
    addEllipseArc(m.apply(values.point(10)), m.applyVector(major), m.applyVector(minor), t0, t1,
                  whole, attributes, context.group, importer);
}

} // namespace plandrax
