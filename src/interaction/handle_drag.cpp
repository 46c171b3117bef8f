// One drag step of a grabbed handle with Shift, Ctrl or both held.
#include "interaction/handle_drag.h"

#include "display/line_geometry.h"
#include "display/painter_geometry.h"
#include "interaction/dimension_points.h"
#include "interaction/drag_move.h"
#include "interaction/extend_to_figure.h"
#include "interaction/handle_hit.h"
#include "interaction/modifier_keys.h"
#include "interaction/wave_control_points.h"

#include <cmath>
#include <numbers>

namespace plandrax {
namespace {

using std::numbers::pi;

enum class Keys { Shift, Ctrl, Both };

struct Step {
    Point at;    // the point of the step
    Point delta; // the step
    Keys keys;
};

// A figure point by number 1..4.
struct PointRef {
    int32_t& x;
    int32_t& y;
    Point get() const { return {x, y}; }
    void set(Point p) const {
        x = p.x;
        y = p.y;
    }
};
PointRef pointOf(Figure& f, int number) {
    switch (number) {
    case 1:
        return {f.x1, f.y1};
    case 2:
        return {f.x2, f.y2};
    case 3:
        return {f.x3, f.y3};
    default:
        return {f.x4, f.y4};
    }
}

// The Shift rule of a line's or wave line's end: along x of a horizontal figure, along y of a
// vertical one, and along the figure itself when it is oblique.
Point keptShapeEnd(int32_t lineAxis, Point from, Point to, Point end, Point at) {
    if (lineAxis == 1) {
        return {at.x, end.y};
    }
    if (lineAxis == 0) {
        return {end.x, at.y};
    }
    const double direction = std::atan2(double(to.y) - from.y, double(to.x) - from.x);
    const bool steep = direction > 0.7853982 && direction < 2.3561945;
    return lineIntersection(from, to, at, steep ? at + Point{1000, 0} : at + Point{0, 1000});
}

void dragLineEnd(CPlandraxDoc& doc, Figure& f, const Step& s, int32_t mode) {
    const int moved = mode == 0 ? 1 : 2;
    const PointRef end = pointOf(f, moved);
    switch (s.keys) {
    case Keys::Shift:
        end.set(
            keptShapeEnd(doc.pointer.drag.lineAxis, {f.x1, f.y1}, {f.x2, f.y2}, end.get(), s.at));
        break;
    case Keys::Ctrl:
        end.set(s.at);
        break;
    case Keys::Both: {
        // Every step extends the line as it was grabbed, from its other end through this one.
        const Figure& g = doc.working.preDrag;
        const Point first{g.x1, g.y1};
        const Point second{g.x2, g.y2};
        const Point fixed = moved == 1 ? second : first;
        const Point start = moved == 1 ? first : second;
        if (const auto hit = extendToFigure(doc.viewState.coverMap, doc.sheet.sheetWidth,
                                            doc.sheet.sheetHeight, fixed, start)) {
            end.set(*hit);
        }
        break;
    }
    }
}

void dragWaveEnd(const CPlandraxDoc& doc, Figure& f, const Step& s, int32_t mode) {
    const PointRef end = pointOf(f, mode == 0 ? 1 : 4);
    if (s.keys == Keys::Shift) {
        end.set(
            keptShapeEnd(doc.pointer.drag.lineAxis, {f.x1, f.y1}, {f.x4, f.y4}, end.get(), s.at));
    } else {
        end.set(s.at);
    }
    waveControlPoints(f);
}

void dragBoxCorner(const CPlandraxDoc& doc, Figure& f, const Step& s, int32_t mode) {
    const int corner = mode + 1;
    pointOf(f, corner).set(s.at);
    if (s.keys != Keys::Shift) {
        return;
    }
    const PointRef next = pointOf(f, corner % 4 + 1);
    const PointRef previous = pointOf(f, (corner + 2) % 4 + 1);
    if (doc.pointer.drag.boxSideVertical) {
        next.x = s.at.x;
        previous.y = s.at.y;
    } else {
        next.y = s.at.y;
        previous.x = s.at.x;
    }
}

// Moves P2 of an ellipse along the ray from its centre, keeping the ratio of its radii. A
// radius of 0 on the driving axis leaves P2 where it is.
void resizeEllipse(Figure& f, int32_t dx, int32_t dy) {
    if (dy != 0 && f.y2 != f.y1) {
        f.x2 += int32_t(int64_t(dy) * (f.x2 - f.x1) / (f.y2 - f.y1));
        f.y2 += dy;
    } else if (dx != 0 && f.x2 != f.x1) {
        f.y2 += int32_t(int64_t(dx) * (f.y2 - f.y1) / (f.x2 - f.x1));
        f.x2 += dx;
    }
}

double angleTowards(const Figure& f, Point at) {
    const double angle = std::atan2(float(at.y - f.y1), float(at.x - f.x1));
    return angle < 0 ? angle + 2 * pi : angle;
}

void dragEllipse(Figure& f, const Step& s, int32_t mode) {
    const Point d = s.delta;
    const bool startAngle =
        mode == ModeArcStart || (s.keys == Keys::Both && (mode == 0 || mode == 3));
    const bool endAngle = mode == ModeArcEnd || (s.keys == Keys::Both && (mode == 1 || mode == 2));
    if (startAngle) {
        f.angle1 = angleTowards(f, s.at);
    } else if (endAngle) {
        f.angle2 = angleTowards(f, s.at);
    } else if (mode >= 0 && mode <= 3) {
        // Bottom and left handles grow the radius when they move outward.
        const Point outward[] = {{0, -d.y}, {0, d.y}, {-d.x, 0}, {d.x, 0}};
        const Point change = outward[mode];
        if (s.keys == Keys::Shift) {
            resizeEllipse(f, change.x, change.y);
        } else {
            f.x2 += change.x;
            f.y2 += change.y;
        }
    }
    f.size = saturated(int64_t(f.x2) - f.x1);
}

// A circle dragged with Ctrl becomes a full ellipse of the same radii first.
void makeEllipse(Figure& f) {
    constexpr int32_t minimumRadius = 20;
    f.kind = KindArc;
    const int64_t radius = f.size != 0 ? f.size : minimumRadius;
    f.x2 = saturated(f.x1 + radius);
    f.y2 = saturated(f.y1 + radius);
    f.flags = 0;
    f.angle1 = -pi;
    f.angle2 = pi;
}

void dragCircle(Figure& f, const Step& s, int32_t mode) {
    if (s.keys == Keys::Shift) {
        f.size = roundHalfAway(std::hypot(double(s.at.x) - f.x1, double(s.at.y) - f.y1));
        return;
    }
    makeEllipse(f);
    dragEllipse(f, s, mode);
}

// The signed distance of the pointer from P1: positive on the left of P1 -> P2, judged on the
// axis of the larger offset.
int32_t dimensionOffset(const Figure& f, Point at) {
    const double ox = double(f.x1) - at.x;
    const double oy = double(f.y1) - at.y;
    const auto distance = int32_t(std::hypot(ox, oy));
    bool right = false;
    if (ox * ox > oy * oy) {
        right = (f.y2 > f.y1 && at.x > f.x1) || (f.y2 < f.y1 && at.x < f.x1);
    } else {
        right = (f.x2 > f.x1 && at.y < f.y1) || (f.x2 < f.x1 && at.y > f.y1);
    }
    return right ? -distance : distance;
}

void dragDimension(CPlandraxDoc& doc, Figure& f, const Step& s, int32_t mode) {
    if (mode == 3) {
        pointOf(f, 4).set(s.at);
        return;
    }
    int32_t offset = 40; // 4 mm from the measured points
    if (mode == 2) {
        offset = dimensionOffset(f, s.at);
    } else {
        pointOf(f, mode + 1).set(s.at);
    }
    const int axisMode = s.keys == Keys::Shift ? 0 : 8;
    if (const auto start = dimensionLineStart(doc, offset, axisMode)) {
        pointOf(f, 3).set(*start);
    }
    pointOf(f, 4).set(dimensionTextPoint(doc));
}

void reshape(CPlandraxDoc& doc, const Step& s, int32_t mode) {
    Figure& f = doc.working.selection[0];
    switch (f.kind) {
    case KindLine:
        dragLineEnd(doc, f, s, mode);
        break;
    case KindSpline:
        dragWaveEnd(doc, f, s, mode);
        break;
    case KindLwPolyline:
        dragBoxCorner(doc, f, s, mode);
        break;
    case KindCircle:
        dragCircle(f, s, mode);
        break;
    case KindArc:
        dragEllipse(f, s, mode);
        break;
    case KindDimension:
        dragDimension(doc, f, s, mode);
        break;
    default:
        break;
    }
}

} // namespace

void applyHandleDrag(CPlandraxDoc& doc, Point point, int modifiers, int32_t mode) {
    const Point step = point - doc.pointer.drag.dragAnchor;
    if (mode == ModePivot || mode == ModeKeyPoint) {
        dragMove(doc, point, modifiers);
        return;
    }
    const bool shift = modifiers & ModShift;
    const bool ctrl = modifiers & ModCtrl;
    if (doc.working.selectionCount == 1 && mode >= 0 && (shift || ctrl)) {
        const Keys keys = shift && ctrl ? Keys::Both : shift ? Keys::Shift : Keys::Ctrl;
        reshape(doc, {point, step, keys}, mode);
    }
    doc.pointer.drag.dragAnchor = point;
    doc.pointer.drag.dragTotal = doc.pointer.drag.dragTotal + step;
}

} // namespace plandrax
