// Handle squares, group boxes and the pivot mark of the selection, drawn by the view's paint.
#include "display/figure_shapes.h"
#include "display/plandrax_view.h"
#include "model/settings.h"

#include <array>

namespace plandrax {

namespace {

// Each paint pass puts squares on the handle points of one selected figure, and a later step marks
// the box corners of the groups met. The points also go into an eight-entry array: 0 to 3 for
// handles, 4 for the pivot, 6 and 7 for an arc's ends. Squares widen a mark box as they are drawn,
// and the pivot of a multiple or grouped selection is the snapped centre of that box, so the group
// step relies on the figures' marks being in it already. The sheet frame and grid are drawn
// independently of the selection.
constexpr Rgb magenta{255, 0, 255};
constexpr Rgb teal{0, 180, 180};
constexpr Rgb orange{255, 128, 0};

struct Handle {
    Point at;
    int32_t bit;
};

// The handle squares of a kind with their point-mask bits; the arc's ends are added apart.
int32_t handlesOf(const Figure& f, std::array<Handle, 4>& handles) {
    const Point p1{f.x1, f.y1}, p2{f.x2, f.y2}, p3{f.x3, f.y3}, p4{f.x4, f.y4};
    // Returns how many entries are valid. A kind without handles leaves the array untouched, so
    // callers must go by the count.
    switch (f.kind) {
    case KindLine:
        handles = {{{p1, 1}, {p2, 2}}};
        return 2;
    case KindLwPolyline:
    case KindDimension:
        handles = {{{p1, 1}, {p2, 2}, {p3, 4}, {p4, 8}}};
        return 4;
    case KindCircle:
        // The four quadrant points share bit 1, so they change colour together. Centre (100, 100)
        // with size 30 gives (100, 70), (100, 130), (70, 100) and (130, 100). The sums are made in
        // 64 bits and saturated so that a circle near the integer limits cannot wrap round.
        handles = {{{{f.x1, saturated(int64_t(f.y1) - f.size)}, 1},
                    {{f.x1, saturated(int64_t(f.y1) + f.size)}, 1},
                    {{saturated(int64_t(f.x1) - f.size), f.y1}, 1},
                    {{saturated(int64_t(f.x1) + f.size), f.y1}, 1}}};
        return 4;
    case KindArc:
        handles = {{{{f.x1, mirrored(f.y1, f.y2)}, 1},
                    {{f.x1, f.y2}, 1},
                    {{mirrored(f.x1, f.x2), f.y1}, 1},
                    {{f.x2, f.y1}, 1}}};
        return 4;
    case KindSpline:
        handles = {{{p1, 1}, {p4, 8}}};
        return 2;
    default:
        return 0;
    }
}

// The unsnapped pivot of a single figure: the midpoint or mean of its defining points.
Point pivotOf(const Figure& f) {
    switch (f.kind) {
    case KindLwPolyline:
        // Summed in 64 bits because four 32-bit coordinates can overflow; the division drops the
        // fraction, so 0, 10, 10 and 1 give 5.
        return {int32_t((int64_t(f.x1) + f.x2 + f.x3 + f.x4) / 4),
                int32_t((int64_t(f.y1) + f.y2 + f.y3 + f.y4) / 4)};
    case KindCircle:
    case KindArc:
    case KindText:
        return {f.x1, f.y1};
    case KindSpline:
        return {midpoint(f.x1, f.x4), midpoint(f.y1, f.y4)};
    default:
        // A dimension comes here too: its pivot depends on P1 and P2, not on P3 or P4.
        return {midpoint(f.x1, f.x2), midpoint(f.y1, f.y2)};
    }
}

Point snapped(Point p, const ProgramState& program) {
    // The step is a divisor in snap and must not be 0. With step 10, 14 goes to 10 and 15 to 20.
    const int32_t s = program.Settings[SetSnapStep];
    return {snap(p.x, s), snap(p.y, s)};
}

} // namespace

void CPlandraxView::square(Surface& surface, MarkBox& box, Point c, Rgb colour) {
    const Point half{handleHalf, handleHalf};
    surface.fillRect(c - half, c + half, colour);
    // The box takes the centre, not the square's edges, so it does not vary with the handle size;
    // the painted square reaches handleHalf beyond it.
    box.extend(c);
}

// A fixed pivot wins over the computed one and is left unchanged. Otherwise the computed point is
// returned, and `keep` decides whether it is also remembered in doc.pointer.
Point CPlandraxView::storePivot(Point computed, bool keep) {
    if (doc.pointer.pivotFixed) {
        return {doc.pointer.pivotX, doc.pointer.pivotY};
    }
    if (keep) {
        doc.pointer.pivotX = computed.x;
        doc.pointer.pivotY = computed.y;
    }
    return computed;
}

void CPlandraxView::paintSelectionMarks(PaintPass& pass) {
    if (options.draftPaint) {
        return;
    }
    Surface& surface = *pass.surface;
    std::array<Point, 8>& points = pass.handlePoints;
    const Figure& f = *pass.record;
    std::array<Handle, 4> handles{};
    const int32_t count = handlesOf(f, handles);
    for (int32_t i = 0; i < 4; ++i) {
        // Unused entries are overwritten with NoHandle so that no point of a previously painted
        // figure lingers in them.
        points[size_t(i)] = i < count ? handles[size_t(i)].at : NoHandle;
    }
    if (f.kind == KindSpline) {
        // A wave line keeps its four control points in h0..h3; only its ends get squares.
        points = {Point{f.x1, f.y1}, Point{f.x2, f.y2}, Point{f.x3, f.y3}, Point{f.x4, f.y4},
                  points[4],         points[5],         points[6],         points[7]};
    }
    for (int32_t i = 0; i < count; ++i) {
        const Handle& h = handles[size_t(i)];
        square(surface, pass.markBox, h.at, (f.pinkMask & h.bit) ? magenta : teal);
    }
    // An arc whose corner P2 shares a coordinate with the centre has no extent along that axis, so
    // no end points are worked out.
    if (f.kind == KindArc && f.x2 != f.x1 && f.y2 != f.y1) {
        points[6] = arcPointAt(f, f.angle1);
        points[7] = arcPointAt(f, f.angle2);
        for (const Point end : {points[6], points[7]}) {
            square(surface, pass.markBox, end, (f.pinkMask & 1) ? magenta : teal);
        }
    }
    if (f.kind == KindText) {
        points[6] = points[7] = NoHandle;
        // handlesOf gives a text no squares. Among several figures it is marked at P1; alone, the
        // pivot square below serves as its mark.
        if (doc.working.selectionCount > 1) {
            square(surface, pass.markBox, {f.x1, f.y1}, magenta);
        }
    }
    if (doc.working.selectionCount == 1) {
        // A pass that is not the first still draws the pivot but does not store it.
        const Point pivot = storePivot(snapped(pivotOf(f), doc.program), pass.first);
        points[4] = pivot;
        square(surface, pass.markBox, pivot, orange);
    }
}

// Adds a figure's extent to its group's box. A text counts with its reference point alone and also
// goes into `textBox`, which therefore stays empty for a group without texts.
void CPlandraxView::extendGroupBox(const Figure& f, MarkBox& box, MarkBox& textBox) {
    switch (f.kind) {
    case KindLine:
        box.extend({f.x1, f.y1});
        box.extend({f.x2, f.y2});
        break;
    case KindLwPolyline:
    case KindDimension:
        for (const Point p :
             {Point{f.x1, f.y1}, Point{f.x2, f.y2}, Point{f.x3, f.y3}, Point{f.x4, f.y4}}) {
            box.extend(p);
        }
        break;
    case KindCircle:
        box.extend({saturated(int64_t(f.x1) - f.size), saturated(int64_t(f.y1) - f.size)});
        box.extend({saturated(int64_t(f.x1) + f.size), saturated(int64_t(f.y1) + f.size)});
        break;
    case KindArc:
        // Two opposite corners cover the whole ellipse, not just the part the arc sweeps.
        box.extend({f.x2, f.y2});
        box.extend({mirrored(f.x1, f.x2), mirrored(f.y1, f.y2)});
        break;
    case KindSpline:
        box.extend({f.x1, f.y1});
        box.extend({f.x4, f.y4});
        break;
    case KindText:
        box.extend({f.x1, f.y1});
        textBox.extend({f.x1, f.y1});
        break;
    default:
        break;
    }
}

void CPlandraxView::paintGroupMarks(Surface& surface) {
    for (int32_t i = 0; i < groupsMetCount_; ++i) {
        const MarkBox& b = groupsMet_[size_t(i)].box;
        for (const Point corner : {Point{b.minX, b.minY}, Point{b.maxX, b.minY},
                                   Point{b.maxX, b.maxY}, Point{b.minX, b.maxY}}) {
            square(surface, markBox, corner, magenta);
        }
        const MarkBox& t = groupsMet_[size_t(i)].textBox;
        // An empty box has its minimum above its maximum; this test keeps such bounds out of
        // textMarkBox.
        if (t.minX <= t.maxX) {
            textMarkBox.extend({t.minX, t.minY});
            textMarkBox.extend({t.maxX, t.maxY});
        }
    }
    const int32_t firstSlot = doc.working.selection[0].slot;
    // The range tests must come before the lookup: a figure not stored yet has a negative slot,
    // which would index outside slotGroup.
    const bool firstGrouped =
        firstSlot >= 0 && firstSlot < PLOTMAX && doc.drawing.slotGroup[size_t(firstSlot)] > 0;
    if (doc.working.selectionCount > 1 || firstGrouped) {
        // Taken before the pivot's own square is drawn, since that square extends markBox and
        // snapping may put it outside the box.
        const Point centre{midpoint(markBox.minX, markBox.maxX),
                           midpoint(markBox.minY, markBox.maxY)};
        const Point pivot = storePivot(snapped(centre, doc.program), true);
        handlePoints[4] = pivot;
        square(surface, markBox, pivot, orange);
    }
}

void CPlandraxView::paintSheetFrame(Surface& surface) {
    constexpr Rgb cyan{0, 255, 255};
    const int32_t w = doc.sheet.sheetWidth;
    const int32_t h = doc.sheet.sheetHeight;
    surface.setPen({cyan, 1});
    surface.rectangle({0, 0}, {w, h});
    const int32_t d = doc.viewState.gridPitch;
    // A pitch of 0 or less would keep the loops below from advancing and make the remainder divide
    // by zero.
    if (d <= 0) {
        return;
    }
    // Zoom counts sheet units per 100 pixels, so thin lines appear only when they lie more than 10
    // pixels apart: pitch 10 shows them below zoom 100.
    const bool thinLines = doc.viewState.zoom < 10 * d;
    for (const int32_t width : {1, 3}) {
        if (width == 1 && !thinLines) {
            continue;
        }
        surface.setPen({cyan, width});
        const bool thick = width == 3;
        for (int32_t x = d; x < w; x += d) {
            // Every fifth line belongs to the thick pass and the others to the thin one, so no
            // line is drawn twice. With pitch 10, x = 50 is thick and x = 40 thin.
            if ((x % (5 * d) == 0) == thick) {
                surface.line({x, 0}, {x, h});
            }
        }
        for (int32_t y = d; y < h; y += d) {
            if ((y % (5 * d) == 0) == thick) {
                surface.line({0, y}, {w, y});
            }
        }
    }
}

} // namespace plandrax
