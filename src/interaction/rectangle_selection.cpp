// Selecting by a dragged rectangle or a click, and marking pink points.
#include "interaction/rectangle_selection.h"

#include "edit/selection_summary.h"

namespace plandrax {

// Picks the figures a rectangle takes and marks which points of the selected ones are pink.
// selectByRectangle decodes each slot whose group number is not negative into working.current,
// where rectangleTakes reads it, so mpara must come before the test. markPinkPoints goes through
// the selection, so the figures must be selected first.
bool selectByRectangle(CPlandraxDoc& doc, const DragRectangle& rect) {
    if (doc.working.selectionCount > 0) {
        doc.rikset(); // the stored texts must be current
    }
    bool selected = false;
    for (int32_t slot = 0; slot < doc.drawing.figureCount && slot < PLOTMAX; ++slot) {
        if (doc.drawing.slotGroup[size_t(slot)] < 0) {
            continue;
        }
        doc.mpara(slot);
        if (rectangleTakes(doc.working.current, rect)) {
            doc.selectById(doc.selectionId(slot));
            selected = true;
        }
    }
    summariseSelection(doc);
    return selected;
}

DragRectangle clickBox(Point at) {
    constexpr int32_t reach = 3;
    // xa is the larger x, so enclosing() is false: a click at (100, 50) spans x from 103 to 97 and
    // y from 47 to 53.
    return {at.x + reach, at.y - reach, at.x - reach, at.y + reach};
}

void markPinkPoints(CPlandraxDoc& doc, const DragRectangle& rect) {
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        Figure& f = doc.working.selection[size_t(i)];
        const bool grouped =
            f.slot >= 0 && f.slot < PLOTMAX && doc.drawing.slotGroup[size_t(f.slot)] > 0;
        if (grouped || f.kind == KindCircle || f.kind == KindArc) {
            f.pinkMask = PinkAll;
            continue;
        }
        const Point points[] = {{f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4}};
        for (int bit = 0; bit < 4; ++bit) {
            if (rect.contains(points[bit])) {
                f.pinkMask |= 1 << bit;
            }
        }
        if (f.kind == KindSpline) {
            // Keeps bits 0 and 3, the ends P1 and P4: a mask of 0b0111 becomes 0b0001.
            f.pinkMask &= 0b1001;
        }
    }
}

} // namespace plandrax
