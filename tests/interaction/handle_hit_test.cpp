// Tests of the handle hit: each kind's handles, the strict tolerance, the pivot, the arc's
// ends under Ctrl, and the line axis and box side the hit leaves for the reshaping.
#include "display/plandrax_view.h"
#include "interaction/handle_hit.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Checks which handle a pointer position grabs and what drag state the hit leaves behind. A test
// writes its figures straight into the working selection, fills the handle array by hand and calls
// findHandle with a tolerance of 10. The answer comes back in two ways: the returned mode and
// pointer shape, and the axis, anchor, total or side direction written to the document's drag
// state. Nothing is painted, so figure and handles agree only if the test makes them agree.
class HandleHitTest : public DocumentTest {
protected:
    void selectOne(const Figure& f) {
        doc->working.selection[0] = f;
        doc->working.selectionCount = 1;
    }
    HandleHit hit(Point at, bool ctrl = false) { return findHandle(*doc, handles, at, 10, ctrl); }
    // Unused entries must be NoHandle, because a zeroed point would be a real position at the
    // sheet origin.
    std::array<Point, 8> handles{NoHandle, NoHandle, NoHandle, NoHandle,
                                 NoHandle, NoHandle, NoHandle, NoHandle};
};

TEST_F(HandleHitTest, LineEndsSetTheAxis) {
    struct Case {
        Figure line;
        int32_t axis;
    };
    // A line with equal y gives axis 1, one with equal x gives 0 and a slanted one gives 2.
    const Case cases[] = {{line(100, 100, 300, 100), 1},
                          {line(100, 100, 100, 300), 0},
                          {line(100, 100, 300, 200), 2}};
    for (const Case& c : cases) {
        selectOne(c.line);
        handles[0] = {c.line.x1, c.line.y1};
        handles[1] = {c.line.x2, c.line.y2};
        // A total that isn't zero beforehand makes the reset by the hit visible.
        doc->pointer.drag.dragTotal = {5, 5};
        // The pointer is 9 off on both axes, about 12.7 in a straight line, yet it hits: the
        // tolerance of 10 holds for each axis separately.
        const HandleHit h = hit({c.line.x2 + 9, c.line.y2 - 9});
        EXPECT_EQ(h.mode, 1);
        EXPECT_EQ(h.shape, PointerShape::SizeAll);
        EXPECT_EQ(doc->pointer.drag.lineAxis, c.axis);
        EXPECT_EQ(doc->pointer.drag.dragAnchor, (Point{c.line.x2, c.line.y2}));
        EXPECT_EQ(doc->pointer.drag.dragTotal, (Point{0, 0}));
    }
}

TEST_F(HandleHitTest, ToleranceIsStrict) {
    selectOne(line(100, 100, 300, 100));
    handles[0] = {100, 100};
    EXPECT_EQ(hit({110, 100}).mode, ModeNone);
    EXPECT_EQ(hit({109, 91}).mode, 0);
    EXPECT_EQ(hit({100, 110}).mode, ModeNone);
}

TEST_F(HandleHitTest, FarHandlesAreMissedWithoutOverflow) {
    selectOne(line(2147483000, 2147483000, -2147483000, -2147483000));
    handles[0] = {2147483000, 2147483000};
    handles[1] = {-2147483000, -2147483000};
    // The x matches one handle and the y the other, so neither is hit. The distance on the other
    // axis is 4294966000, more than a 32-bit integer holds.
    EXPECT_EQ(hit({-2147483000, 2147483000}).mode, ModeNone);
    EXPECT_EQ(hit({2147482991, -2147482991}).mode, ModeNone);
    EXPECT_EQ(hit({-2147482991, -2147482991}).mode, 1);
}

TEST_F(HandleHitTest, WaveLineEndsAreHandlesZeroAndOne) {
    Figure wave = line(0, 0, 300, 0);
    wave.kind = KindSpline;
    wave.x4 = 300;
    wave.y4 = 0;
    selectOne(wave);
    handles = {Point{0, 0}, Point{100, 100}, Point{200, -100}, Point{300, 0},
               NoHandle,    NoHandle,        NoHandle,         NoHandle};
    EXPECT_EQ(hit({100, 100}).mode, ModeNone); // inner control points are never grabbed
    // The mode is 1 although the far end is entry 3 of the array, so a mode is not simply an array
    // index.
    EXPECT_EQ(hit({300, 0}).mode, 1);
    EXPECT_EQ(doc->pointer.drag.lineAxis, 1);
}

TEST_F(HandleHitTest, BoxCornerSetsTheSideDirection) {
    Figure b = box(0, 0, 100);
    b.x2 = b.x3 = 200;
    selectOne(b);
    handles = {Point{0, 0},    Point{200, 0}, Point{200, 100}, Point{0, 100},
               Point{100, 60}, NoHandle,      NoHandle,        NoHandle};
    EXPECT_EQ(hit({2, 2}).mode, 0);
    EXPECT_FALSE(doc->pointer.drag.boxSideVertical);
    // Both corners write the same flag, so each result has to be checked before the next hit.
    EXPECT_EQ(hit({198, 2}).mode, 1);
    EXPECT_TRUE(doc->pointer.drag.boxSideVertical);
    const HandleHit pivot = hit({100, 60});
    EXPECT_EQ(pivot.mode, ModePivot);
    EXPECT_EQ(pivot.shape, PointerShape::Hand);
}

TEST_F(HandleHitTest, ArcEndsWinUnderCtrl) {
    Figure arc;
    arc.kind = KindArc;
    arc.x1 = arc.y1 = 1000;
    arc.x2 = arc.y2 = 1100;
    selectOne(arc);
    // Entry 6 lies exactly on entry 3, so only the order of the search decides between them.
    handles = {Point{1000, 900},  Point{1000, 1100}, Point{900, 1000},  Point{1100, 1000},
               Point{1000, 1000}, NoHandle,          Point{1100, 1000}, NoHandle};
    EXPECT_EQ(hit({1100, 1000}).mode, 3);
    EXPECT_EQ(hit({1100, 1000}, true).mode, ModeArcStart);
    EXPECT_EQ(hit({1000, 1100}, true).mode, 1); // handle 7 is absent here
    handles[7] = {1000, 1100};
    EXPECT_EQ(hit({1000, 1100}, true).mode, ModeArcEnd);
    EXPECT_EQ(hit({1000, 1000}, true).mode, ModePivot);
}

TEST_F(HandleHitTest, TextsHaveOnlyThePivot) {
    Figure t;
    t.kind = KindText;
    selectOne(t);
    // The pointer is exactly on this handle, so the miss can only come from the figure being a
    // text.
    handles[0] = {0, 0};
    EXPECT_EQ(hit({0, 0}).mode, ModeNone);
}

TEST_F(HandleHitTest, SeveralFiguresOfferOnlyThePivotAtDoubleReach) {
    selectOne(line(100, 100, 300, 100));
    doc->working.selection[1] = line(0, 0, 50, 50);
    doc->working.selectionCount = 2;
    handles[0] = {100, 100};
    handles[4] = {200, 200};
    EXPECT_EQ(hit({100, 100}).mode, ModeNone);
    // With two figures the limit is 20 per axis: 19 hits, and exactly 20 misses.
    EXPECT_EQ(hit({219, 181}).mode, ModePivot);
    EXPECT_EQ(hit({220, 200}).mode, ModeNone);
}

} // namespace
} // namespace plandrax
