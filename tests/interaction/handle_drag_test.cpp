// Tests of the handle drag step: every kind under Shift, Ctrl and both, the circle that turns
// into an ellipse, the proportional resize, the arc's angles and the dimension's points.
#include "interaction/handle_drag.h"
#include "interaction/handle_hit.h"
#include "interaction/modifier_keys.h"
#include "interaction/wave_control_points.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>
#include <numbers>

namespace plandrax {
namespace {

using std::numbers::pi;
// Grabs a figure by one handle, makes a single applyHandleDrag step and compares the points that
// result. grab() stores the figure as the only selection and as preDrag, and sets the anchor from
// which the step is measured. The last argument of applyHandleDrag picks the handle, and the
// modifiers pick the rule for it. grab() returns a reference to the first selection entry, so a
// second grab in the same test overwrites the figure seen through the first, and its checks must
// come before that.
constexpr int Shift = ModShift;
constexpr int Ctrl = ModCtrl;
constexpr int Both = ModShift | ModCtrl;

class HandleDragTest : public DocumentTest {
protected:
    // The lineAxis is 1 for a horizontal line, 0 for a vertical one and 2 for neither. The figure
    // passed in is copied, so a test can use it again for the next grab.
    Figure& grab(const Figure& f, Point anchor, int32_t lineAxis = 2) {
        doc->working.selection[0] = f;
        doc->working.selectionCount = 1;
        doc->working.preDrag = f;
        doc->pointer.drag = {anchor, {0, 0}, lineAxis, false};
        return doc->working.selection[0];
    }
    // Coordinates left out of the list become zero, and the other fields keep their defaults.
    static Figure points(FigureKind kind, std::array<int32_t, 8> p) {
        Figure f;
        f.kind = kind;
        f.x1 = p[0], f.y1 = p[1], f.x2 = p[2], f.y2 = p[3];
        f.x3 = p[4], f.y3 = p[5], f.x4 = p[6], f.y4 = p[7];
        return f;
    }
    // A whole ellipse around 0, 0: the second point is the corner given by the two radii, the
    // angles span a full turn, and size repeats the horizontal radius.
    static Figure ellipse(int32_t rx, int32_t ry) {
        Figure f = points(KindArc, {0, 0, rx, ry});
        f.angle1 = -pi;
        f.angle2 = pi;
        f.size = rx;
        return f;
    }
};

TEST_F(HandleDragTest, LineEnds) {
    struct Case {
        const char* name;
        Figure line;
        int32_t axis;
        int modifiers;
        Point to;
        Point p2;
    };
    // On an oblique line Shift keeps the slope. At 45 degrees the pointer's x of 150 gives y 150.
    // The steep line rises 2 for each 1 across, so the pointer's y of 300 gives x 150.
    const Case cases[] = {
        {"shift keeps a horizontal line",
         line(100, 100, 300, 100),
         1,
         Shift,
         {350, 180},
         {350, 100}},
        {"ctrl makes it oblique", line(100, 100, 300, 100), 1, Ctrl, {350, 180}, {350, 180}},
        {"shift keeps a vertical line", line(100, 100, 100, 300), 0, Shift, {150, 350}, {100, 350}},
        {"shift slides a 45 degree line on the pointer's vertical",
         line(0, 0, 100, 100),
         2,
         Shift,
         {150, 120},
         {150, 150}},
        {"shift slides a steep line on the pointer's horizontal",
         line(0, 0, 100, 200),
         2,
         Shift,
         {150, 300},
         {150, 300}},
    };
    for (const Case& c : cases) {
        Figure& f = grab(c.line, {c.line.x2, c.line.y2}, c.axis);
        applyHandleDrag(*doc, c.to, c.modifiers, 1);
        EXPECT_EQ((Point{f.x2, f.y2}), c.p2) << c.name;
        EXPECT_EQ((Point{f.x1, f.y1}), (Point{c.line.x1, c.line.y1})) << c.name;
        EXPECT_EQ(doc->pointer.drag.dragAnchor, c.to) << c.name;
        // The total counts the pointer's whole step, even where Shift held the point back: 50, 80
        // in the first case, though the end moved by 50, 0.
        EXPECT_EQ(doc->pointer.drag.dragTotal, (c.to - Point{c.line.x2, c.line.y2})) << c.name;
    }
}

TEST_F(HandleDragTest, CtrlShiftExtendsALineToTheNextFigure) {
    clearCoverMap(doc->viewState.coverMap, doc->sheet.sheetWidth, doc->sheet.sheetHeight);
    // The walk goes on from the end at 300, 100 along the line and meets this cell; the pointer's
    // own position does not set the end.
    doc->viewState.coverMap.cell(400, 100) = 3;
    Figure& f = grab(line(100, 100, 300, 100), {300, 100}, 1);
    applyHandleDrag(*doc, {320, 150}, Both, 1);
    EXPECT_EQ((Point{f.x2, f.y2}), (Point{400, 100}));
    doc->viewState.coverMap.cell(400, 100) = CoverEmpty;
    Figure& g = grab(line(100, 100, 300, 100), {300, 100}, 1);
    applyHandleDrag(*doc, {320, 150}, Both, 1);
    EXPECT_EQ((Point{g.x2, g.y2}), (Point{300, 100})) << "nothing beyond: the end stays";
}

TEST_F(HandleDragTest, BoxCorners) {
    const Figure b = points(KindLwPolyline, {0, 0, 200, 0, 200, 100, 0, 100});
    Figure& f = grab(b, {0, 0});
    // Shift keeps the box a rectangle: the grabbed corner moves, the next takes over its y and the
    // last its x, while the opposite corner stays.
    applyHandleDrag(*doc, {-20, -10}, Shift, 0);
    EXPECT_EQ(f, points(KindLwPolyline, {-20, -10, 200, -10, 200, 100, -20, 100}));
    Figure& v = grab(b, {200, 0});
    // The side from the second corner to the third is vertical, so the third corner shares the new
    // x and the first the new y. With the flag wrong the box would be skewed.
    doc->pointer.drag.boxSideVertical = true;
    applyHandleDrag(*doc, {220, 10}, Shift, 1);
    EXPECT_EQ(v, points(KindLwPolyline, {0, 10, 220, 10, 220, 100, 0, 100}));
    Figure& t = grab(b, {200, 100});
    // Under Ctrl one corner moves alone, and the box need not stay a rectangle.
    applyHandleDrag(*doc, {150, 120}, Ctrl, 2);
    EXPECT_EQ(t, points(KindLwPolyline, {0, 0, 200, 0, 150, 120, 0, 100}));
}

TEST_F(HandleDragTest, CircleRadiusAndEllipse) {
    Figure c = points(KindCircle, {500, 500});
    c.size = 100;
    c.flags = 3;
    Figure& f = grab(c, {600, 500});
    applyHandleDrag(*doc, {530, 540}, Shift, 3);
    // The radius is the pointer's distance from the centre: 30 and 40 make 50.
    EXPECT_EQ(f.size, 50);
    EXPECT_EQ(f.kind, KindCircle);

    Figure& e = grab(c, {600, 500});
    applyHandleDrag(*doc, {630, 500}, Ctrl, 3);
    EXPECT_EQ(e.kind, KindArc);
    // The corner is the centre plus both radii: 500 + 130 across from the pointer, and 500 + 100
    // upwards from the old radius. The size takes the horizontal radius, 130.
    EXPECT_EQ((Point{e.x2, e.y2}), (Point{630, 600}));
    EXPECT_EQ(e.flags, 0);
    EXPECT_EQ(e.angle1, -pi);
    EXPECT_EQ(e.angle2, pi);
    EXPECT_EQ(e.size, 130);

    c.size = 0;
    Figure& z = grab(c, {500, 500});
    applyHandleDrag(*doc, {500, 500}, Ctrl, 0);
    // With no radius and the pointer on the centre the ellipse would be a mere point, so both
    // radii become 20.
    EXPECT_EQ((Point{z.x2, z.y2}), (Point{520, 520}));
}

TEST_F(HandleDragTest, EllipseHandles) {
    struct Case {
        const char* name;
        int32_t mode;
        int modifiers;
        Point step;
        Point p2;
    };
    // Shift scales both radii alike: the top moved out by 10 gives 110 and 200 * 110 / 100 = 220,
    // the left side moved in by 20 gives 180 and 90. Ctrl changes the grabbed radius alone and
    // ignores the pointer's movement across it, the 7 or the 10.
    const Case cases[] = {
        {"shift top resizes in proportion", 1, Shift, {0, 10}, {220, 110}},
        {"shift bottom outward", 0, Shift, {0, -10}, {220, 110}},
        {"shift right", 3, Shift, {20, 0}, {220, 110}},
        {"shift left inward", 2, Shift, {20, 0}, {180, 90}},
        {"ctrl top", 1, Ctrl, {7, 10}, {200, 110}},
        {"ctrl bottom", 0, Ctrl, {7, 10}, {200, 90}},
        {"ctrl left", 2, Ctrl, {7, 10}, {193, 100}},
        {"ctrl right", 3, Ctrl, {7, 10}, {207, 100}},
    };
    for (const Case& c : cases) {
        // The order is that of the handle numbers: bottom, top, left, right.
        const Point handles[] = {{0, -100}, {0, 100}, {-200, 0}, {200, 0}};
        const Point anchor = handles[c.mode];
        Figure& f = grab(ellipse(200, 100), anchor);
        applyHandleDrag(*doc, anchor + c.step, c.modifiers, c.mode);
        EXPECT_EQ((Point{f.x2, f.y2}), c.p2) << c.name;
        EXPECT_EQ(f.size, f.x2) << c.name;
    }
}

TEST_F(HandleDragTest, EllipseWithoutARadiusKeepsItsCorner) {
    // A radius of zero leaves no ratio to scale by, so the step changes nothing.
    Figure& f = grab(ellipse(200, 0), {0, 0});
    applyHandleDrag(*doc, {0, 10}, Shift, 1);
    EXPECT_EQ((Point{f.x2, f.y2}), (Point{200, 0}));
    Figure& g = grab(ellipse(0, 100), {0, 0});
    applyHandleDrag(*doc, {10, 0}, Shift, 3);
    EXPECT_EQ((Point{g.x2, g.y2}), (Point{0, 100}));
}

TEST_F(HandleDragTest, ArcAngles) {
    struct Case {
        int32_t mode;
        int modifiers;
        bool start;
    };
    // Under both keys handles 0 and 3 turn the start angle, 1 and 2 the end angle. Handles 6 and 7
    // turn the start and the end whichever of the listed modifiers is held.
    const Case cases[] = {{0, Both, true},  {3, Both, true}, {1, Both, false},  {2, Both, false},
                          {6, Shift, true}, {6, Ctrl, true}, {7, Shift, false}, {7, Both, false}};
    for (const Case& c : cases) {
        Figure& f = grab(ellipse(200, 100), {0, 0});
        applyHandleDrag(*doc, {0, -50}, c.modifiers, c.mode);
        // The pointer is straight below the centre, which comes out as 1.5 pi and not as -0.5 pi.
        // On an axis the unequal radii do not alter the angle.
        const double expected = 1.5 * pi;
        EXPECT_NEAR(c.start ? f.angle1 : f.angle2, expected, 1e-6) << c.mode << c.modifiers;
        EXPECT_EQ(c.start ? f.angle2 : f.angle1, c.start ? pi : -pi) << c.mode << c.modifiers;
        EXPECT_EQ((Point{f.x2, f.y2}), (Point{200, 100}));
    }
}

TEST_F(HandleDragTest, WaveLineEndsRedrawTheWave) {
    Figure w = points(KindSpline, {0, 0, 0, 0, 0, 0, 200, 0});
    Figure& f = grab(w, {200, 0}, 1);
    applyHandleDrag(*doc, {300, 40}, Shift, 1);
    // Shift keeps the end at y 0, so it goes to 300, 0, and the inner points are placed anew at
    // thirds of the new length.
    EXPECT_EQ(f, points(KindSpline, {0, 0, 100, 100, 200, -100, 300, 0}));
    Figure& g = grab(w, {0, 0}, 1);
    applyHandleDrag(*doc, {-100, 40}, Ctrl, 0);
    EXPECT_EQ((Point{g.x1, g.y1}), (Point{-100, 40}));
}

TEST_F(HandleDragTest, DimensionPoints) {
    doc->attributes.dimTextGap = 30;
    const Figure d = points(KindDimension, {0, 0, 300, 0, 0, 40, 165, 70});
    Figure& f = grab(d, {300, 0});
    applyHandleDrag(*doc, {400, 0}, Shift, 1);
    // The text point follows the measured point: the new middle is 200, less 15 is 185, and 40 +
    // 30 gives 70.
    EXPECT_EQ(f, points(KindDimension, {0, 0, 400, 0, 0, 40, 185, 70}));
    Figure& o = grab(d, {0, 40});
    applyHandleDrag(*doc, {10, 100}, Shift, 2);
    // Shift lets the dimension line move straight away from the measured points, so the pointer's
    // x of 10 is dropped. The next grab shows that it may also cross to their other side.
    EXPECT_EQ((Point{o.x3, o.y3}), (Point{0, 100}));
    Figure& r = grab(d, {0, 40});
    applyHandleDrag(*doc, {10, -100}, Shift, 2);
    EXPECT_EQ((Point{r.x3, r.y3}), (Point{0, -100}));
    Figure& t = grab(d, {165, 70});
    applyHandleDrag(*doc, {20, 20}, Ctrl, 3);
    // The text moves freely, and the other points stay.
    EXPECT_EQ(t, points(KindDimension, {0, 0, 300, 0, 0, 40, 20, 20}));
    Figure& p = grab(d, {300, 0});
    applyHandleDrag(*doc, {300, 300}, Ctrl, 1);
    // The measured line now runs at 45 degrees, and its left normal is about -0.707, 0.707. The
    // old distance of 40 is kept, which gives -28, 28 after dropping the fractions.
    EXPECT_EQ((Point{p.x3, p.y3}), (Point{-28, 28})) << "perpendicular at 4 mm under Ctrl";
}

TEST_F(HandleDragTest, HandlesOfSeveralFiguresChangeNothing) {
    grab(line(0, 0, 100, 0), {100, 0});
    doc->working.selection[1] = line(0, 50, 100, 50);
    doc->working.selectionCount = 2;
    applyHandleDrag(*doc, {150, 20}, Ctrl, 1);
    EXPECT_EQ(doc->working.selection[0], line(0, 0, 100, 0));
    // The pointer's step is still added to the total, although no figure moves.
    EXPECT_EQ(doc->pointer.drag.dragTotal, (Point{50, 20}));
}

TEST_F(HandleDragTest, KeyPointAndPivotMoveTheWholeFigure) {
    Figure c = points(KindCircle, {500, 500});
    c.size = 100;
    Figure& f = grab(c, {600, 500});
    // The key point moves the circle and leaves its radius alone. The step is 30, 40, so the
    // larger vertical part wins and y is the axis marked as locked.
    applyHandleDrag(*doc, {630, 540}, Shift, ModeKeyPoint);
    EXPECT_EQ(f.size, 100);
    EXPECT_EQ((Point{f.x1, f.y1}), (Point{500, 540})) << "Shift keeps the move on one axis";
    EXPECT_EQ(doc->pointer.drag.dragTotal, (Point{30, AxisLocked}));
}

TEST(WaveControlPointsTest, OneWaveBetweenTheEnds) {
    struct Case {
        std::array<int32_t, 4> ends;
        std::array<int32_t, 4> inner;
    };
    // The inner points lie at one and two thirds of the line, set off to its left and then its
    // right by a third of its length. For 300, 0 that is 100, 0 plus 0, 100 and 200, 0 minus 0,
    // 100. When the ends coincide both go 10 units to the right, so the wave does not shrink to
    // one point.
    const Case cases[] = {
        {{0, 0, 300, 0}, {100, 100, 200, -100}},
        {{0, 0, 0, 300}, {-100, 100, 100, 200}},
        {{0, 0, 0, 0}, {10, 0, 10, 0}},
    };
    for (const Case& c : cases) {
        Figure f;
        f.kind = KindSpline;
        f.x1 = c.ends[0], f.y1 = c.ends[1], f.x4 = c.ends[2], f.y4 = c.ends[3];
        waveControlPoints(f);
        EXPECT_EQ((std::array{f.x2, f.y2, f.x3, f.y3}), c.inner);
    }
}

} // namespace
} // namespace plandrax
