// One step of dragging the whole selection after the pointer.
#include "interaction/drag_move.h"

#include "interaction/modifier_keys.h"
#include "interaction/wave_control_points.h"

#include <cstdlib>

namespace plandrax {
namespace {

// Below this total on both axes a Shift drag does not move yet.
constexpr int32_t deadZone = 20;

// The step that a Shift drag lets through: nothing inside the dead zone, then only the
// component of the axis the drag locked onto.
Point lockedStep(DragState& drag, Point step) {
    Point& total = drag.dragTotal;
    if (std::abs(total.x) <= deadZone && std::abs(total.y) <= deadZone) {
        return {0, 0};
    }
    if (std::abs(total.y) < std::abs(total.x)) {
        total.x = AxisLocked;
        return {step.x, 0};
    }
    total.y = AxisLocked;
    return {0, step.y};
}

} // namespace

void movePoints(Figure& f, Point step, int32_t mask) {
    int32_t* xs[] = {&f.x1, &f.x2, &f.x3, &f.x4};
    int32_t* ys[] = {&f.y1, &f.y2, &f.y3, &f.y4};
    for (int bit = 0; bit < 4; ++bit) {
        if (mask & (1 << bit)) {
            *xs[bit] = saturated(int64_t(*xs[bit]) + step.x);
            *ys[bit] = saturated(int64_t(*ys[bit]) + step.y);
        }
    }
}

void dragMove(CPlandraxDoc& doc, Point point, int modifiers) {
    DragState& drag = doc.pointer.drag;
    Point step = point - drag.dragAnchor;
    drag.dragAnchor = point;
    if (step == Point{0, 0}) {
        return;
    }
    drag.dragTotal = drag.dragTotal + step;
    if (modifiers & ModShift) {
        step = lockedStep(drag, step);
    }
    moveSelection(doc, step, (modifiers & ModCtrl) != 0);
}

void moveSelection(CPlandraxDoc& doc, Point step, bool pinkOnly) {
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        Figure& f = doc.working.selection[size_t(i)];
        movePoints(f, step, pinkOnly ? f.pinkMask : 0b1111);
        if (pinkOnly && f.kind == KindSpline) {
            waveControlPoints(f);
        }
    }
}

} // namespace plandrax
