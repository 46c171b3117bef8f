// Turning and scaling the selected figures about the pivot.
#include "edit/transform_selection.h"

#include "edit/selection_summary.h"

#include <cmath>
#include <numbers>
#include <span>

namespace plandrax {
namespace {

constexpr double Pi = std::numbers::pi;

int32_t rounded(double v) {
    return static_cast<int32_t>(std::round(v));
}

std::span<Figure> selected(CPlandraxDoc& doc) {
    return std::span(doc.working.selection).first(size_t(doc.working.selectionCount));
}

// An angle plus `a`, less a whole turn when it passes one, in whole degrees.
double turnedAngle(double angle, double a) {
    double sum = angle + a;
    if (sum > 2 * Pi) {
        sum -= 2 * Pi;
    }
    return std::round(sum * 180 / Pi) * Pi / 180;
}

void turnPoint(const CPlandraxDoc& doc, int32_t& x, int32_t& y, double a) {
    const Point p = rotatePoint(doc, {x, y}, a);
    x = p.x;
    y = p.y;
}

void turnArc(CPlandraxDoc& doc, Figure& f, double a) {
    const double quarter = std::round(a / (Pi / 2)) * (Pi / 2);
    if (std::abs(a - quarter) > 1e-5) {
        doc.host.tell(TiltedEllipseMessage);
    }
    turnPoint(doc, f.x2, f.y2, quarter);
    f.angle1 = turnedAngle(f.angle1, quarter);
    f.angle2 = turnedAngle(f.angle2, quarter);
    if (f.x2 < f.x1) {
        f.x2 = 2 * f.x1 - f.x2;
    }
    if (f.y2 < f.y1) {
        f.y2 = 2 * f.y1 - f.y2;
    }
}

void turnFigure(CPlandraxDoc& doc, Figure& f, double a) {
    turnPoint(doc, f.x1, f.y1, a);
    switch (f.kind) {
    case KindLine:
        turnPoint(doc, f.x2, f.y2, a);
        break;
    case KindArc:
        turnArc(doc, f, a);
        break;
    case KindText:
        f.angle1 = turnedAngle(f.angle1, a);
        break;
    case KindLwPolyline:
    case KindDimension:
    case KindSpline:
        turnPoint(doc, f.x2, f.y2, a);
        turnPoint(doc, f.x3, f.y3, a);
        turnPoint(doc, f.x4, f.y4, a);
        break;
    default:
        break;
    }
}

int32_t scaled(int32_t c, int32_t pivot, double f) {
    const double d = double(c) - pivot;
    const auto length = static_cast<int32_t>(std::trunc(std::sqrt(d * d * f * f)));
    return pivot + (c < pivot ? -length : length);
}

bool tellIfNothingSelected(CPlandraxDoc& doc) {
    if (doc.working.selectionCount > 0) {
        return false;
    }
    doc.host.tell(SelectFirstMessage);
    return true;
}

} // namespace

Point rotatePoint(const CPlandraxDoc& doc, Point p, double a) {
    const double dx = double(p.x) - doc.pointer.pivotX;
    const double dy = double(p.y) - doc.pointer.pivotY;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double theta = std::atan2(dy, dx);
    return {rounded(r * std::cos(theta + a)) + doc.pointer.pivotX,
            rounded(r * std::sin(theta + a)) + doc.pointer.pivotY};
}

int rotateSelection(CPlandraxDoc& doc, double a) {
    if (tellIfNothingSelected(doc)) {
        return -1;
    }
    for (Figure& f : selected(doc)) {
        turnFigure(doc, f, a);
    }
    doc.updateAllViews();
    summariseSelection(doc);
    return 0;
}

int scaleSelection(CPlandraxDoc& doc, double f) {
    if (tellIfNothingSelected(doc)) {
        return -1;
    }
    const int32_t px = doc.pointer.pivotX, py = doc.pointer.pivotY;
    for (Figure& g : selected(doc)) {
        for (int32_t* x : {&g.x1, &g.x2, &g.x3, &g.x4}) {
            *x = scaled(*x, px, f);
        }
        for (int32_t* y : {&g.y1, &g.y2, &g.y3, &g.y4}) {
            *y = scaled(*y, py, f);
        }
        if (g.kind == KindCircle || g.kind == KindText) {
            g.size = rounded(g.size * f);
        }
    }
    doc.updateAllViews();
    return 0;
}

} // namespace plandrax
