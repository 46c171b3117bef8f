// The extents of shapes by kind: points, circles and ellipses by their radii, texts by their box.
#include "files/dxf_extents.h"

#include <algorithm>
#include <cmath>

namespace plandrax {
namespace {

// A text's box as the file-open preview estimates it: each byte half a height wide at width
// ratio 1, around the insertion point at the middle of the characters; turned with the text.
void addTextBox(const Figure& f, DxfExtents& e) {
    const double ratio = (f.lineType > 0 ? f.lineType : 10) / 10.0;
    const double spacing = f.flags > 0 ? f.flags / 100.0 : 1.0;
    const double w = double(f.text.size()) * f.size * ratio / 2.0 * spacing;
    const double left = f.angle2 >= 1.5 ? -w : f.angle2 >= 0.5 ? -w / 2 : 0.0;
    const double c = std::cos(f.angle1), s = std::sin(f.angle1);
    for (double along : {left, left + w}) {
        for (double up : {-f.size / 2.0, f.size / 2.0}) {
            e.add(f.x1 + along * c - up * s, f.y1 + along * s + up * c);
        }
    }
}

// A wave line's curve: its control points may lie well away from it.
void addBezier(const Figure& f, DxfExtents& e) {
    constexpr int Steps = 32;
    for (int i = 0; i <= Steps; ++i) {
        const double t = double(i) / Steps, u = 1.0 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        e.add(a * f.x1 + b * f.x2 + c * f.x3 + d * f.x4, a * f.y1 + b * f.y2 + c * f.y3 + d * f.y4);
    }
}

void addFigure(const Figure& f, DxfExtents& e) {
    switch (f.kind) {
    case KindCircle:
        e.add(f.x1 - double(f.size), f.y1 - double(f.size));
        e.add(f.x1 + double(f.size), f.y1 + double(f.size));
        break;
    case KindArc: {
        const double a = std::abs(double(f.x2) - f.x1), b = std::abs(double(f.y2) - f.y1);
        e.add(f.x1 - a, f.y1 - b);
        e.add(f.x1 + a, f.y1 + b);
        break;
    }
    case KindText:
        addTextBox(f, e);
        break;
    case KindLine:
        e.add(f.x1, f.y1);
        e.add(f.x2, f.y2);
        break;
    case KindSpline:
        addBezier(f, e);
        break;
    case KindLwPolyline:
    case KindDimension:
        e.add(f.x1, f.y1);
        e.add(f.x2, f.y2);
        e.add(f.x3, f.y3);
        e.add(f.x4, f.y4);
        break;
    default:
        break;
    }
}

} // namespace

void DxfExtents::add(double x, double y) {
    xmin = std::min(xmin, x);
    ymin = std::min(ymin, y);
    xmax = std::max(xmax, x);
    ymax = std::max(ymax, y);
}

DxfExtents dxfExtents(const std::vector<DxfShape>& shapes) {
    DxfExtents e;
    for (const DxfShape& shape : shapes) {
        if (shape.chain.empty()) {
            addFigure(shape.figure, e);
        }
        for (const DxfPoint& p : shape.chain) {
            e.add(p.x, p.y);
        }
    }
    return e;
}

DxfExtents figureExtents(const std::vector<Figure>& figures) {
    DxfExtents e;
    for (const Figure& f : figures) {
        addFigure(f, e);
    }
    return e;
}

} // namespace plandrax
