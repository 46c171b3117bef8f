// Turning, mirroring and scaling the selected figures about the pivot.
#include "edit/transform_selection.h"

#include "edit/selection_summary.h"
#include "interaction/commit_selection.h"

#include <cmath>
#include <numbers>
#include <span>

namespace plandrax {
namespace {

constexpr double Pi = std::numbers::pi;
// What the left-right mirror subtracts an arc's angles from: 3π to four decimals, as the
// program has always done (the angles read the same modulo a whole turn either way).
constexpr double LeftRightMirrorTurn = 9.4248;

int32_t rounded(double v) {
    return saturated(std::round(v));
}

std::span<Figure> selected(CPlandraxDoc& doc) {
    return std::span(doc.working.selection).first(size_t(doc.working.selectionCount));
}

bool tellIfNothingSelected(CPlandraxDoc& doc) {
    if (doc.working.selectionCount > 0) {
        return false;
    }
    doc.host.tell(SelectFirstMessage);
    return true;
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

// An arc's corner back on the positive side of its centre, so that x2 - x1 and y2 - y1 stay
// the radii.
void positiveCorner(Figure& f) {
    if (f.x2 < f.x1) {
        f.x2 = mirrored(f.x1, f.x2);
    }
    if (f.y2 < f.y1) {
        f.y2 = mirrored(f.y1, f.y2);
    }
}

// `p` turned counter-clockwise by `a` about `centre`, rounded to whole units.
Point turnedAbout(Point centre, Point p, double a) {
    const double dx = double(p.x) - centre.x;
    const double dy = double(p.y) - centre.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double theta = std::atan2(dy, dx);
    return {saturated(int64_t(rounded(r * std::cos(theta + a))) + centre.x),
            saturated(int64_t(rounded(r * std::sin(theta + a))) + centre.y)};
}

// The arc's centre has been turned from `centre` by `a`. Its corner turns by the nearest
// quarter turn about the old centre and moves with the new one, so that the radii stay
// whole (swapped by an odd quarter turn) however far the pivot lies.
void turnArc(CPlandraxDoc& doc, Figure& f, Point centre, double a) {
    const double quarter = std::round(a / (Pi / 2)) * (Pi / 2);
    if (std::abs(a - quarter) > 1e-5) {
        doc.host.tell(TiltedEllipseMessage);
    }
    const Point corner = turnedAbout(centre, {f.x2, f.y2}, quarter) + (Point{f.x1, f.y1} - centre);
    f.x2 = corner.x;
    f.y2 = corner.y;
    f.angle1 = turnedAngle(f.angle1, quarter);
    f.angle2 = turnedAngle(f.angle2, quarter);
    positiveCorner(f);
}

void turnFigure(CPlandraxDoc& doc, Figure& f, double a) {
    const Point p1{f.x1, f.y1};
    turnPoint(doc, f.x1, f.y1, a);
    switch (f.kind) {
    case KindLine:
        turnPoint(doc, f.x2, f.y2, a);
        break;
    case KindArc:
        turnArc(doc, f, p1, a);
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

// How many of P1..P4 a kind uses as points that a mirror reflects.
int mirroredPointCount(FigureKind kind) {
    switch (kind) {
    case KindLine:
    case KindArc:
        return 2;
    case KindLwPolyline:
    case KindDimension:
    case KindSpline:
        return 4;
    default:
        return 1;
    }
}

void mirrorFigure(Figure& f, MirrorAxis axis, Point pivot) {
    const bool leftRight = axis == MirrorAxis::LeftRight;
    int32_t* coordinates[] = {leftRight ? &f.x1 : &f.y1, leftRight ? &f.x2 : &f.y2,
                              leftRight ? &f.x3 : &f.y3, leftRight ? &f.x4 : &f.y4};
    const int32_t centre = leftRight ? pivot.x : pivot.y;
    for (int i = 0; i < mirroredPointCount(f.kind); ++i) {
        *coordinates[i] = mirrored(centre, *coordinates[i]);
    }
    if (f.kind == KindArc) {
        positiveCorner(f);
        const double k = leftRight ? LeftRightMirrorTurn : 2 * Pi;
        const double start = f.angle1;
        f.angle1 = k - f.angle2;
        f.angle2 = k - start;
    }
}

int32_t scaled(int32_t c, int32_t pivot, double f) {
    const double d = double(c) - pivot;
    const int64_t length = saturated(std::trunc(std::sqrt(d * d * f * f)));
    return saturated(pivot + (c < pivot ? -length : length));
}

} // namespace

Point rotatePoint(const CPlandraxDoc& doc, Point p, double a) {
    return turnedAbout({doc.pointer.pivotX, doc.pointer.pivotY}, p, a);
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

int rotateKeepingTexts(CPlandraxDoc& doc, double a) {
    if (tellIfNothingSelected(doc)) {
        return -1;
    }
    for (Figure& f : selected(doc)) {
        if (f.kind != KindText) {
            turnFigure(doc, f, a);
        }
    }
    doc.updateAllViews();
    return 0;
}

int mirrorSelection(CPlandraxDoc& doc, MirrorAxis axis) {
    if (tellIfNothingSelected(doc)) {
        return -1;
    }
    const Point pivot{doc.pointer.pivotX, doc.pointer.pivotY};
    for (Figure& f : selected(doc)) {
        mirrorFigure(f, axis, pivot);
    }
    doc.updateAllViews();
    return 0;
}

void mirroredCopy(CPlandraxDoc& doc, MirrorAxis axis) {
    commitSelection(doc);
    mirrorSelection(doc, axis);
    for (Figure& f : selected(doc)) {
        f.slot = -1;
    }
    commitSelection(doc);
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
