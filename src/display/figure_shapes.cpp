// Outlines, arrow heads and fills of lines, boxes, wave lines, circles and arcs.
#include "display/figure_shapes.h"

#include "display/bezier_pieces.h"
#include "display/painter_geometry.h"
#include "model/cover_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <tuple>

namespace plandrax {

namespace {

// Turns the geometric figures into surface calls. strokeShape and fillShape choose the calls by
// the figure's kind, while shapeReach gives the area those calls can touch, so the margins there
// must grow with whatever is drawn here. Arcs take their box and rays from arcFrameOf for both
// outline and fill, which keeps the two in step. Arrow heads go through arrowShaftsOf, which finds
// tail and tip, and then drawArrowHead. Nothing is kept between calls except the brush, which
// fillShape puts back.
Point pointAtParam(const Figure& f, double w) {
    // x1, y1 is the centre and x2, y2 a corner of the ellipse's box. The radii keep their sign, so
    // a corner on the other side mirrors the ellipse.
    const double rx = double(f.x2) - f.x1;
    const double ry = double(f.y2) - f.y1;
    return Point{f.x1, f.y1} +
           Point{roundHalfAway(rx * std::cos(w)), roundHalfAway(ry * std::sin(w))};
}

// The ray uses the plain polar angle, not the ellipse's parameter angle. Its length of 10000 units
// keeps the error small when the direction becomes whole units: angle 0 gives the centre plus
// (10000, 0).
Point rayAt(const Figure& f, double angle) {
    return Point{f.x1, f.y1} +
           Point{saturated(10000 * std::cos(angle)), saturated(10000 * std::sin(angle))};
}

// The shaft of the head at one end of an arc: from a tail point along the tangent to the tip.
// Nothing for a flat ellipse, which has no tangent direction to put a head on.
std::optional<ArrowShaft> arcHeadShaft(const Figure& f, double angle, bool atStart) {
    const double rx = double(f.x2) - f.x1;
    const double ry = double(f.y2) - f.y1;
    if (rx == 0 || ry == 0) {
        return std::nullopt;
    }
    const double w = ellipseParamAngle(angle, rx, ry);
    const Point tip = pointAtParam(f, w);
    // A quarter turn on from the parameter angle gives the tangent. At the start the tail lies
    // ahead along growing angles, at the end behind, so both heads point out of the arc. For radii
    // of 50 and a start angle of 0 the tip is the centre plus (50, 0) and the tail is 100 further
    // in y.
    const double tangent = atStart ? w + std::numbers::pi / 2 : w - std::numbers::pi / 2;
    // The tangent's y part is scaled by the ratio of the radii, so the shaft follows the ellipse
    // and not a circle.
    const double g = ry / rx * 100;
    const Point tail =
        tip + Point{roundHalfAway(100 * std::cos(tangent)), roundHalfAway(g * std::sin(tangent))};
    return ArrowShaft{tail, tip};
}

void strokeLine(Surface& surface, const Figure& f, int32_t percent) {
    surface.line({f.x1, f.y1}, {f.x2, f.y2});
    for (const ArrowShaft& shaft : arrowShaftsOf(f)) {
        drawArrowHead(surface, shaft.tail, shaft.tip, percent);
    }
}

void strokeArc(Surface& surface, const Figure& f, int32_t percent) {
    const ArcFrame frame = arcFrameOf(f);
    surface.arc(frame.a, frame.b, frame.startRay, frame.endRay);
    for (const ArrowShaft& shaft : arrowShaftsOf(f)) {
        drawArrowHead(surface, shaft.tail, shaft.tip, percent);
    }
}

// The wave line's curve; of a curve whose points lie far off only the pieces near the largest
// sheet, so that the surface never flattens a curve billions of units long.
void strokeSpline(Surface& surface, const Figure& f) {
    const BezierCurve curve{{double(f.x1), double(f.x2), double(f.x3), double(f.x4)},
                            {double(f.y1), double(f.y2), double(f.y3), double(f.y4)}};
    constexpr double side = CoverMapSide;
    // Both regions surround the square 0..side, this one by one side all round and the next by
    // two.
    const Region sheets{-side, -side, 2 * side, 2 * side};
    const Region near{-2 * side, -2 * side, 3 * side, 3 * side};
    // The curve is cut in doubles, and control points are rounded only here, on output.
    auto at = [](const BezierCurve& c, size_t i) {
        return Point{roundHalfAway(c.x[i]), roundHalfAway(c.y[i])};
    };
    for (const BezierCurve& c : bezierPiecesNear(curve, sheets, near)) {
        surface.bezier(at(c, 0), at(c, 1), at(c, 2), at(c, 3));
    }
}

} // namespace

ArrowShafts arrowShaftsOf(const Figure& f) {
    ArrowShafts shafts;
    if (f.kind == KindLine) {
        const Point p1{f.x1, f.y1};
        const Point p2{f.x2, f.y2};
        // Bit 1 puts a head at P2 and bit 2 one at P1; flags of 3 give both.
        if (f.flags & 1) {
            shafts.add({p1, p2});
        }
        if (f.flags & 2) {
            shafts.add({p2, p1});
        }
    } else if (f.kind == KindArc) {
        // For an arc bit 1 means the start angle and bit 2 the end angle. Two entries at most fit
        // the two places in ArrowShafts, whose add() does not check for room.
        for (const auto& [bit, angle, atStart] :
             {std::tuple{1, f.angle1, true}, std::tuple{2, f.angle2, false}}) {
            const auto shaft = (f.flags & bit) ? arcHeadShaft(f, angle, atStart) : std::nullopt;
            if (shaft) {
                shafts.add(*shaft);
            }
        }
    }
    return shafts;
}

void drawArrowHead(Surface& surface, Point tail, Point tip, int32_t percent) {
    // A shaft of no length has no direction to turn the barbs from.
    if (tail == tip) {
        return;
    }
    const auto [first, second] = arrowBarbs(tail, tip, percent);
    surface.line(tip, first);
    surface.line(tip, second);
}

// The box corner opposite x2, y2 is its mirror image through the centre: centre 100 and corner 130
// give 70.
ArcFrame arcFrameOf(const Figure& f) {
    return {{mirrored(f.x1, f.x2), mirrored(f.y1, f.y2)},
            {f.x2, f.y2},
            rayAt(f, f.angle1),
            rayAt(f, f.angle2)};
}

// On a flattened ellipse the polar and parameter angles differ. With radii 100 and 50, polar 45
// degrees is a parameter angle of about 63.4, which gives about (45, 45) from the centre.
Point arcPointAt(const Figure& f, double angle) {
    return pointAtParam(f, ellipseParamAngle(angle, double(f.x2) - f.x1, double(f.y2) - f.y1));
}

namespace {

SheetArea areaOf(std::initializer_list<double> xs, std::initializer_list<double> ys) {
    return {std::min(xs), std::min(ys), std::max(xs), std::max(ys)};
}

} // namespace

std::optional<SheetArea> shapeReach(const Figure& f) {
    SheetArea area;
    switch (f.kind) {
    case KindLine:
        area = areaOf({double(f.x1), double(f.x2)}, {double(f.y1), double(f.y2)});
        break;
    case KindLwPolyline:
    case KindSpline: // a Bezier curve lies within its control points
        area = areaOf({double(f.x1), double(f.x2), double(f.x3), double(f.x4)},
                      {double(f.y1), double(f.y2), double(f.y3), double(f.y4)});
        break;
    case KindCircle:
        area = areaOf({double(f.x1) - f.size, double(f.x1) + f.size},
                      {double(f.y1) - f.size, double(f.y1) + f.size});
        break;
    case KindArc: {
        // The corner may lie on either side of the centre, hence the absolute radii. The whole
        // ellipse counts, even when the arc covers only part of it.
        const double rx = std::abs(double(f.x2) - f.x1);
        const double ry = std::abs(double(f.y2) - f.y1);
        area = areaOf({f.x1 - rx, f.x1 + rx}, {f.y1 - ry, f.y1 + ry});
        break;
    }
    default:
        return std::nullopt;
    }
    // Arrow heads reach about 22 units from their tip, and a pen half its width (at least 2)
    // beyond the outline.
    const double margin = 40.0 + std::max(2.0, std::abs(double(f.lineWidth)));
    // A line from (0, 0) to (100, 0) of width 1 has a margin of 42 and so reaches from (-42, -42)
    // to (142, 42).
    return SheetArea{area.minX - margin, area.minY - margin, area.maxX + margin,
                     area.maxY + margin};
}

void strokeShape(Surface& surface, const Figure& f, int32_t arrowPercent) {
    switch (f.kind) {
    case KindLine:
        strokeLine(surface, f, arrowPercent);
        break;
    case KindLwPolyline: {
        // The first corner is repeated to close the outline; the polygon in fillShape needs only
        // the four.
        const std::array<Point, 5> outline{
            {{f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4}, {f.x1, f.y1}}};
        surface.polyline(outline);
        break;
    }
    case KindSpline:
        strokeSpline(surface, f);
        break;
    case KindCircle: {
        // Start and end ray are the same point, which makes the arc a full turn. The sums are made
        // in 64 bits and saturated, so a circle near the edge of the int32 range cannot overflow.
        const Point toward{saturated(int64_t(f.x1) + f.size), saturated(int64_t(f.y1) + f.size)};
        surface.arc({saturated(int64_t(f.x1) - f.size), saturated(int64_t(f.y1) - f.size)}, toward,
                    toward, toward);
        break;
    }
    case KindArc:
        strokeArc(surface, f, arrowPercent);
        break;
    default:
        break;
    }
}

void fillShape(Surface& surface, const Figure& f, const Brush& brush) {
    surface.setBrush(brush);
    if (f.kind == KindLwPolyline) {
        const std::array<Point, 4> corners{
            {{f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4}}};
        surface.fillPolygon(corners);
    } else if (f.kind == KindCircle) {
        surface.fillEllipse({saturated(int64_t(f.x1) - f.size), saturated(int64_t(f.y1) - f.size)},
                            {saturated(int64_t(f.x1) + f.size), saturated(int64_t(f.y1) + f.size)});
    } else if (f.kind == KindArc) {
        const ArcFrame frame = arcFrameOf(f);
        // The same frame as in strokeArc, so the filled segment ends at the drawn arc.
        surface.fillChord(frame.a, frame.b, frame.startRay, frame.endRay);
    }
    // The default brush goes back for every kind, so the fill does not leak into later drawing.
    surface.setBrush({});
}

} // namespace plandrax
