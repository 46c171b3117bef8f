// Which handle of the selection lies under the pointer.
#include "interaction/handle_hit.h"

#include "display/plandrax_view.h"

#include <cstdlib>

namespace plandrax {
namespace {

// Gives 1 for horizontal, 0 for vertical and 2 for oblique, the values the Shift rule of a line's
// end reads. Coinciding points count as horizontal because y is compared first.
int32_t axisOf(Point a, Point b) {
    if (a.y == b.y) {
        return 1;
    }
    return a.x == b.x ? 0 : 2;
}

// Judges the side from the corner to the next one, wrapping from P4 to P1. A side with offsets 10
// in x and 50 in y is vertical; equal offsets count as not vertical.
bool boxSideIsVertical(const Figure& f, int32_t corner) {
    const Point p[] = {{f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4}};
    const Point a = p[corner];
    const Point b = p[(corner + 1) % 4];
    return std::abs(int64_t(a.x) - b.x) < std::abs(int64_t(a.y) - b.y);
}

// Keeps a reference to the handle array, so the array must outlive the prober.
class Prober {
public:
    Prober(const std::array<Point, 8>& handles, Point at, int32_t tolerance)
        : handles_(handles), at_(at), tolerance_(tolerance) {}

    // The reach is a square, not a circle: with tolerance 5 a difference of 4 on both axes hits,
    // while 5 on either misses. The differences are taken in 64 bits so that distant coordinates
    // cannot overflow.
    bool hits(int32_t index) const {
        const Point h = handles_[size_t(index)];
        return h != NoHandle && std::abs(int64_t(h.x) - at_.x) < tolerance_ &&
               std::abs(int64_t(h.y) - at_.y) < tolerance_;
    }
    // The first of handles first..last that is hit, or ModeNone.
    int32_t firstHit(int32_t first, int32_t last) const {
        // Where handles overlap, the lowest index wins.
        for (int32_t i = first; i <= last; ++i) {
            if (hits(i)) {
                return i;
            }
        }
        return ModeNone;
    }

private:
    const std::array<Point, 8>& handles_;
    Point at_;
    int32_t tolerance_;
};

// The handle of a single selected figure, with the reshaping hints it sets.
int32_t ownHandle(DragState& drag, const Figure& f, const Prober& probe, bool ctrl) {
    switch (f.kind) {
    case KindLine:
    case KindSpline: {
        // A wave line ends at P4, so handle 3 is probed for it but reported as mode 1, which the
        // drag code maps back to P4.
        const int32_t mode = probe.hits(0)                            ? 0
                             : probe.hits(f.kind == KindLine ? 1 : 3) ? 1
                                                                      : ModeNone;
        // Recorded once at the grab, so that a Shift drag keeps the direction the figure had then,
        // even while its points change.
        if (mode != ModeNone) {
            drag.lineAxis = f.kind == KindLine ? axisOf({f.x1, f.y1}, {f.x2, f.y2})
                                               : axisOf({f.x1, f.y1}, {f.x4, f.y4});
        }
        return mode;
    }
    case KindLwPolyline: {
        const int32_t mode = probe.firstHit(0, 3);
        if (mode != ModeNone) {
            drag.boxSideVertical = boxSideIsVertical(f, mode);
        }
        return mode;
    }
    case KindCircle:
    case KindDimension:
        return probe.firstHit(0, 3);
    case KindArc: {
        // The quadrant handle is looked up first but with Ctrl it only serves as the fallback, so
        // an arc end lying on a quadrant can still be grabbed.
        const int32_t corner = probe.firstHit(0, 3);
        if (corner != ModeNone && !ctrl) {
            return corner;
        }
        const int32_t end = probe.firstHit(ModeArcStart, ModeArcEnd);
        return end != ModeNone ? end : corner;
    }
    default:
        return ModeNone;
    }
}

} // namespace

HandleHit findHandle(CPlandraxDoc& doc, const std::array<Point, 8>& handles, Point at,
                     int32_t tolerance, bool ctrl) {
    const Prober probe(handles, at, doc.working.selectionCount >= 2 ? 2 * tolerance : tolerance);
    int32_t mode = ModeNone;
    if (doc.working.selectionCount == 1) {
        mode = ownHandle(doc.pointer.drag, doc.working.selection[0], probe, ctrl);
    }
    // Probed last so that it overrides the figure's own handle. With several figures selected it
    // is the only handle that can be hit.
    if (probe.hits(ModePivot)) {
        mode = ModePivot;
    }
    // Also clears the axis lock that an earlier Shift drag stored in the total, so it must happen
    // before the early return.
    doc.pointer.drag.dragTotal = {0, 0};
    if (mode == ModeNone) {
        return {};
    }
    doc.pointer.drag.dragAnchor = handles[size_t(mode)];
    return {mode, mode == ModePivot ? PointerShape::Hand : PointerShape::SizeAll};
}

} // namespace plandrax
