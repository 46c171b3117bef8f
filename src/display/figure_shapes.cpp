// Outlines, arrow heads and fills of lines, boxes, wave lines, circles and arcs.
#include "display/figure_shapes.h"

#include "display/painter_geometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace plandrax {

namespace {

Point pointAtParam(const Figure& f, double w) {
    const double rx = f.x2 - f.x1;
    const double ry = f.y2 - f.y1;
    return {f.x1 + roundHalfAway(rx * std::cos(w)), f.y1 + roundHalfAway(ry * std::sin(w))};
}

Point rayAt(const Figure& f, double angle) {
    return {f.x1 + int32_t(10000 * std::cos(angle)), f.y1 + int32_t(10000 * std::sin(angle))};
}

// The head at one end of an arc, drawn from a tail point along the tangent.
void drawArcHead(Surface& surface, const Figure& f, double angle, bool atStart, int32_t percent) {
    const double rx = f.x2 - f.x1;
    const double ry = f.y2 - f.y1;
    if (rx == 0 || ry == 0) {
        return; // a flat ellipse has no tangent direction to put a head on
    }
    const double w = ellipseParamAngle(angle, rx, ry);
    const Point tip = pointAtParam(f, w);
    const double tangent = atStart ? w + std::numbers::pi / 2 : w - std::numbers::pi / 2;
    const double g = ry / rx * 100;
    const Point tail{tip.x + roundHalfAway(100 * std::cos(tangent)),
                     tip.y + roundHalfAway(g * std::sin(tangent))};
    drawArrowHead(surface, tail, tip, percent);
}

void strokeLine(Surface& surface, const Figure& f, int32_t percent) {
    const Point p1{f.x1, f.y1};
    const Point p2{f.x2, f.y2};
    surface.line(p1, p2);
    if (f.flags & 1) {
        drawArrowHead(surface, p1, p2, percent);
    }
    if (f.flags & 2) {
        drawArrowHead(surface, p2, p1, percent);
    }
}

void strokeArc(Surface& surface, const Figure& f, int32_t percent) {
    const ArcFrame frame = arcFrameOf(f);
    surface.arc(frame.a, frame.b, frame.startRay, frame.endRay);
    if (f.flags & 1) {
        drawArcHead(surface, f, f.angle1, true, percent);
    }
    if (f.flags & 2) {
        drawArcHead(surface, f, f.angle2, false, percent);
    }
}

} // namespace

void drawArrowHead(Surface& surface, Point tail, Point tip, int32_t percent) {
    if (tail == tip) {
        return;
    }
    const auto [first, second] = arrowBarbs(tail, tip, percent);
    surface.line(tip, first);
    surface.line(tip, second);
}

ArcFrame arcFrameOf(const Figure& f) {
    return {
        {2 * f.x1 - f.x2, 2 * f.y1 - f.y2}, {f.x2, f.y2}, rayAt(f, f.angle1), rayAt(f, f.angle2)};
}

Point arcPointAt(const Figure& f, double angle) {
    return pointAtParam(f, ellipseParamAngle(angle, f.x2 - f.x1, f.y2 - f.y1));
}

void strokeShape(Surface& surface, const Figure& f, int32_t arrowPercent) {
    switch (f.kind) {
    case KindLine:
        strokeLine(surface, f, arrowPercent);
        break;
    case KindLwPolyline: {
        const std::array<Point, 5> outline{
            {{f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4}, {f.x1, f.y1}}};
        surface.polyline(outline);
        break;
    }
    case KindSpline:
        surface.bezier({f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4});
        break;
    case KindCircle: {
        const Point toward{f.x1 + f.size, f.y1 + f.size};
        surface.arc({f.x1 - f.size, f.y1 - f.size}, toward, toward, toward);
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
        surface.fillEllipse({f.x1 - f.size, f.y1 - f.size}, {f.x1 + f.size, f.y1 + f.size});
    } else if (f.kind == KindArc) {
        const ArcFrame frame = arcFrameOf(f);
        surface.fillChord(frame.a, frame.b, frame.startRay, frame.endRay);
    }
    surface.setBrush({});
}

} // namespace plandrax
