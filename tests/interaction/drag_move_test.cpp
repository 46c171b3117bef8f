// Tests of the drag move: plain steps, the Shift dead zone and axis lock, and Ctrl moving only
// pink points.
#include "interaction/drag_move.h"
#include "interaction/modifier_keys.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Drives dragMove with successive pointer positions and checks the selected figures and the drag
// state. Each call moves by the difference between the new position and dragAnchor and then makes
// that position the anchor, so the calls of a test build on each other. dragTotal sums the steps,
// and under Shift it also records the axis the drag is locked to. SetUp clears this state, so a
// test's positions count from 0, 0.
class DragMoveTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc->working.selection[0] = box(0, 0, 100);
        doc->working.selection[1] = line(0, 0, 50, 0);
        doc->working.selectionCount = 2;
        doc->pointer.drag = {};
    }
    Point first() const { return {doc->working.selection[0].x1, doc->working.selection[0].y1}; }
};

TEST_F(DragMoveTest, StepsMoveEveryPoint) {
    dragMove(*doc, {10, 5}, 0);
    // The step is 20, -10 from the anchor 10, 5, which brings the total to 30, -5.
    dragMove(*doc, {30, -5}, 0);
    EXPECT_EQ(doc->working.selection[0], box(30, -5, 100));
    const Figure& l = doc->working.selection[1];
    EXPECT_EQ((std::array{l.x1, l.y1, l.x2, l.y2, l.x3, l.y3}),
              (std::array{30, -5, 80, -5, 30, -5}))
        << "every point moves, used or not";
    EXPECT_EQ(doc->pointer.drag.dragAnchor, (Point{30, -5}));
    EXPECT_EQ(doc->pointer.drag.dragTotal, (Point{30, -5}));
}

TEST_F(DragMoveTest, ShiftWaitsTwentyUnitsThenLocksAnAxis) {
    dragMove(*doc, {15, 0}, ModShift);
    EXPECT_EQ(first(), (Point{0, 0}));
    dragMove(*doc, {21, 3}, ModShift);
    // The total of 21 passes the dead zone, but the figure moves by this step alone, 21 - 15 = 6.
    // The 15 units spent waiting are not made up.
    EXPECT_EQ(first(), (Point{6, 0}));
    // AxisLocked replaces the sum on the axis that stays free to move.
    EXPECT_EQ(doc->pointer.drag.dragTotal.x, AxisLocked);
    // This step is purely vertical and is dropped. The next one adds 40 - 21 = 19, so x becomes 6
    // + 19 = 25.
    dragMove(*doc, {21, 300}, ModShift);
    dragMove(*doc, {40, 310}, ModShift);
    EXPECT_EQ(first(), (Point{25, 0})) << "the drag stays horizontal";
}

TEST_F(DragMoveTest, ShiftTieGoesVertical) {
    dragMove(*doc, {30, 30}, ModShift);
    EXPECT_EQ(first(), (Point{0, 30}));
    EXPECT_EQ(doc->pointer.drag.dragTotal.y, AxisLocked);
}

TEST_F(DragMoveTest, CtrlMovesOnlyPinkPoints) {
    // The lowest bit stands for the first point, so this mask marks the second and third.
    doc->working.selection[0].pinkMask = 0b0110;
    doc->working.selection[1].pinkMask = PinkAll;
    dragMove(*doc, {10, 20}, ModCtrl);
    Figure b = box(0, 0, 100);
    b.x2 += 10, b.y2 += 20, b.x3 += 10, b.y3 += 20;
    b.pinkMask = 0b0110;
    EXPECT_EQ(doc->working.selection[0], b);
    EXPECT_EQ((Point{doc->working.selection[1].x2, doc->working.selection[1].y2}), (Point{60, 20}));
}

TEST_F(DragMoveTest, CtrlRedrawsAWaveLineAfterItsEnds) {
    Figure w;
    w.kind = KindSpline;
    w.x4 = 200;
    // Marks the fourth point, the wave's far end. It moves from 200 to 300, and the two inner
    // points are then worked out anew from the ends, at one and two thirds of 300.
    w.pinkMask = 0b1000;
    doc->working.selection[0] = w;
    doc->working.selectionCount = 1;
    dragMove(*doc, {100, 0}, ModCtrl);
    const Figure& f = doc->working.selection[0];
    EXPECT_EQ((std::array{f.x2, f.y2, f.x3, f.y3, f.x4}), (std::array{100, 100, 200, -100, 300}));
}

TEST_F(DragMoveTest, AZeroStepChangesNothing) {
    // The anchor already lies at the pointer, so the step is zero and not even Shift locks an
    // axis.
    doc->pointer.drag.dragAnchor = {5, 5};
    dragMove(*doc, {5, 5}, ModShift);
    EXPECT_EQ(doc->pointer.drag.dragTotal, (Point{0, 0}));
    EXPECT_EQ(first(), (Point{0, 0}));
}

} // namespace
} // namespace plandrax
