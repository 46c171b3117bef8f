// Tests of selecting by rectangle and click: every kind's rule in both modes, the text box,
// groups, Shift deselection and pink points.
#include "interaction/rectangle_selection.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <numbers>

namespace plandrax {
namespace {

using std::numbers::pi;

// Checks which figures a dragged rectangle takes, first on bare figures through rectangleTakes,
// then on a document through selectByRectangle and markPinkPoints. The horizontal direction of the
// drag picks the mode: left to right a figure must be enclosed, right to left touching it is
// enough. The builders below fill a Figure whose fields change meaning with its kind, and the case
// tables pair figures with rectangles and the expected answer. The document tests add what a bare
// figure lacks: groups, Shift, deleted slots and pink marks.
Figure figure(FigureKind kind, std::initializer_list<int32_t> points) {
    Figure f;
    f.kind = kind;
    // Values fill the point fields in this order and the rest keep their defaults; at most eight
    // fit, as the index is not checked.
    int32_t* fields[] = {&f.x1, &f.y1, &f.x2, &f.y2, &f.x3, &f.y3, &f.x4, &f.y4};
    size_t i = 0;
    for (int32_t v : points) {
        *fields[i++] = v;
    }
    return f;
}

Figure circle(int32_t x, int32_t y, int32_t r) {
    Figure f = figure(KindCircle, {x, y});
    // For a circle, size holds the radius and the second point is not used.
    f.size = r;
    return f;
}

Figure arc(int32_t x, int32_t y, int32_t rx, int32_t ry, double a1, double a2) {
    // The second point is the centre plus both radii, so it carries rx and ry; the angles are in
    // radians and run counterclockwise.
    Figure f = figure(KindArc, {x, y, x + rx, y + ry});
    f.angle1 = a1;
    f.angle2 = a2;
    f.size = rx;
    return f;
}

// Alignment 0 puts the insertion point at the left end of the text, 1 at its centre and 2 at its
// right end. It is stored in angle2, while angle1 holds the rotation.
Figure text(int32_t x, int32_t y, std::string s, double alignment = 0, double angle = 0) {
    Figure f = figure(KindText, {x, y});
    f.size = 30;
    f.lineType = 10;
    // For text this field carries the spacing, in percent; 0 gives the same width as 100 would.
    f.flags = 0;
    f.angle1 = angle;
    f.angle2 = alignment;
    f.text = std::move(s);
    return f;
}

// One row of a table; name is printed when the row fails, as the loop gives no other hint.
struct Case {
    const char* name;
    Figure figure;
    // Start corner, then end corner. The order of the x values selects the mode, so swapping them
    // changes the question asked; the order of the y values does not.
    DragRectangle rect;
    bool taken;
};

// Edges count as inside: a circle of radius 50 at (150, 150) fits a rectangle from 100 to 200, one
// of radius 51 does not. A leftward band within a circle takes it only if the centre is in the
// band too, and a band within a box takes nothing. An arc is judged by the extremes inside its
// span, and equal angles mean the full ellipse. An ellipse with a zero radius is not taken, even
// by a band around it.
TEST(RectangleTest, EveryKindInBothModes) {
    // Stored from right to left on purpose. Read as a cubic Bézier, it passes its middle near
    // (300, 110), inside the band from 290 to 310 and 100 to 120.
    const Figure wave = figure(KindSpline, {500, 120, 366, 220, 233, 0, 100, 100});
    const Case cases[] = {
        {"line enclosed", figure(KindLine, {110, 110, 190, 150}), {100, 100, 200, 200}, true},
        {"line crossed leftwards",
         figure(KindLine, {110, 110, 190, 150}),
         {200, 200, 100, 100},
         true},
        {"line crossing bottom, rightwards",
         figure(KindLine, {150, 50, 150, 150}),
         {100, 100, 200, 200},
         false},
        {"line crossing bottom, leftwards",
         figure(KindLine, {150, 50, 150, 150}),
         {200, 200, 100, 100},
         true},
        {"line outside", figure(KindLine, {250, 50, 250, 150}), {200, 200, 100, 100}, false},
        {"circle around band, centre inside", circle(150, 150, 500), {200, 200, 100, 100}, true},
        {"circle around band, centre outside", circle(300, 150, 500), {200, 200, 100, 100}, false},
        {"circle through edge", circle(250, 150, 60), {200, 200, 100, 100}, true},
        {"circle enclosed", circle(150, 150, 50), {100, 100, 200, 200}, true},
        {"circle not quite enclosed", circle(150, 150, 51), {100, 100, 200, 200}, false},
        {"quarter arc enclosed without its far extremes",
         arc(1000, 1000, 100, 100, 0, pi / 2),
         {990, 990, 1110, 1110},
         true},
        {"full ellipse, one extreme outside",
         arc(1000, 1000, 100, 50, pi, pi),
         {890, 940, 1099, 1060},
         false},
        {"full ellipse, all extremes inside",
         arc(1000, 1000, 100, 50, pi, pi),
         {890, 940, 1110, 1060},
         true},
        {"arc crossing the top edge",
         arc(1000, 1000, 100, 100, 0, pi),
         {1050, 1120, 950, 1080},
         true},
        {"arc whose crossing lies outside its span",
         arc(1000, 1000, 100, 100, 0, pi),
         {1050, 920, 950, 880},
         false},
        {"arc crossing a vertical edge",
         arc(1000, 1000, 100, 100, -pi / 2, pi / 2),
         {1120, 1010, 1080, 990},
         true},
        {"degenerate ellipse", arc(1000, 1000, 100, 0, 0, pi), {2000, 2000, 0, 0}, false},
        {"narrow ellipse", arc(1000, 1000, 0, 200, 0, pi), {2000, 2000, 0, 0}, false},
        {"text box crossed", text(1000, 1000, "ab"), {1040, 990, 1020, 1010}, true},
        {"text box not enclosed", text(1000, 1000, "ab"), {1020, 990, 1040, 1010}, false},
        {"text by its insertion point", text(1000, 1000, "ab"), {995, 995, 1005, 1005}, true},
        {"right-aligned text box", text(1000, 1000, "ab", 2), {980, 1010, 975, 1020}, true},
        {"centred text box", text(1000, 1000, "ab", 1), {980, 1010, 975, 1020}, false},
        {"left-aligned text box", text(1000, 1000, "ab"), {980, 1010, 975, 1020}, false},
        {"box enclosed",
         figure(KindLwPolyline, {0, 0, 200, 0, 200, 100, 0, 100}),
         {-1, -1, 200, 100},
         true},
        {"box side crossed",
         figure(KindLwPolyline, {0, 0, 200, 0, 200, 100, 0, 100}),
         {210, 50, 190, 60},
         true},
        {"box inside band",
         figure(KindLwPolyline, {0, 0, 200, 0, 200, 100, 0, 100}),
         {20, 20, 10, 10},
         false},
        {"dimension by its measured points",
         figure(KindDimension, {0, 0, 300, 0, 0, 100, 150, 130}),
         {-10, -10, 310, 10},
         true},
        {"dimension by its text point",
         figure(KindDimension, {0, 0, 300, 0, 0, 100, 150, 130}),
         {160, 140, 140, 120},
         true},
        {"dimension by its dimension line",
         figure(KindDimension, {0, 0, 300, 0, 0, 100, 150, 130}),
         {210, 110, 190, 90},
         true},
        {"dimension line beyond its measured span",
         figure(KindDimension, {0, 0, 300, 0, 0, 100, 150, 130}),
         {410, 110, 390, 90},
         false},
        {"wave line sampled right to left", wave, {310, 120, 290, 100}, true},
        {"wave line enclosed by its ends", wave, {100, 0, 500, 120}, true},
        {"wave line missed", wave, {310, 20, 290, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rectangleTakes(c.figure, c.rect), c.taken) << c.name;
    }
}

// Two letters of height 30 give a box 30 wide, centred vertically on the insertion point: x from
// 1000 to 1030, y from 985 to 1015. Corners start at the upper left and go counterclockwise, in
// the text's own direction.
TEST(RectangleTest, TextBoxCorners) {
    const auto corners = textBoxCorners(text(1000, 1000, "ab"));
    EXPECT_EQ(corners,
              (std::array<Point, 4>{{{1000, 1015}, {1000, 985}, {1030, 985}, {1030, 1015}}}));
    // A quarter turn with a spacing of 200: the width doubles to 60 and now runs upward, and the
    // first corner, 15 above the insertion point before the turn, lands 15 to its left at (985,
    // 1000).
    Figure spaced = text(1000, 1000, "ab", 0, pi / 2);
    spaced.flags = 200;
    EXPECT_EQ(textBoxCorners(spaced),
              (std::array<Point, 4>{{{985, 1000}, {1015, 1000}, {1015, 1060}, {985, 1060}}}));
}

TEST(RectangleTest, AWaveLineIsSampledAlikeInBothDirections) {
    const Figure forward = figure(KindSpline, {100, 100, 233, 0, 366, 220, 500, 120});
    const Figure backward = figure(KindSpline, {500, 120, 366, 220, 233, 0, 100, 100});
    // Squares reach 3 to either side of the centre and the step is 7, so with edges included they
    // cover every whole coordinate without gaps.
    for (int32_t x = 100; x <= 500; x += 7) {
        for (int32_t y = 0; y <= 220; y += 7) {
            const DragRectangle r{x + 3, y - 3, x - 3, y + 3};
            // The ends are left out because the first-point rule depends on which end is stored
            // first, and so may differ between the two curves.
            if (r.contains({100, 100}) || r.contains({500, 120})) {
                continue; // an end is taken by the first-point rule
            }
            EXPECT_EQ(rectangleTakes(forward, r), rectangleTakes(backward, r)) << x << "," << y;
        }
    }
}

TEST(RectangleTest, FarFiguresGivePlainAnswers) {
    // Nearly the whole length lies far to the right of the small band, and the curve passes under
    // it.
    const Figure far = figure(KindSpline, {0, 0, 1, 1, 2, 2, 2000000000, 5});
    EXPECT_FALSE(rectangleTakes(far, {100, 100, 90, 110}));
    // The band lies within the ellipse's huge width, but the curve rises only to y = 1 while the
    // band starts at 100.
    const Figure wide = arc(0, 0, 2000000000, 1, 0, pi);
    EXPECT_FALSE(rectangleTakes(wide, {-100, 100, -90, 110}));
    // The rightmost point, (2000000000, 0), is in the band. Squared distances are near 4e18, far
    // past 32 bits yet within 64.
    EXPECT_TRUE(rectangleTakes(circle(0, 0, 2000000000), {2000000005, 10, 1999999990, -10}));
}

// Figures at the ends of the int32 range, whose sums and doubled points do not fit in 32 bits.
TEST(RectangleTest, PointsNearTheLimitsAreComparedInSixtyFourBits) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    // The dimension line lies at y = 100 from x = 0 to 2000000000; adding or doubling such values
    // overflows int32.
    const Figure dimension = figure(KindDimension, {0, 0, 2000000000, 0, 2000000000, 100, 0, 0});
    Figure tall = text(1000, 1000, "ab");
    // Half the height is 1000000000, so the lower side lies at 1000 - 1000000000 = -999999000,
    // where the band waits.
    tall.size = 2000000000;
    Figure spread = text(0, 0, "ab");
    // The width becomes 30 * 2000000000 / 100 = 600000000, and the product in between needs 64
    // bits.
    spread.flags = 2000000000;
    // Several rectangles start or end exactly at the int32 limit, so an extreme clamped to it
    // would wrongly count as inside. The arc at -2147483000 with radius 1000 reaches -2147484000,
    // below min, and is refused; at -2147482000 it reaches -2147483000 and is taken. The text box
    // at 2147483630 ends at 2147483660, past max, and must still meet a band that stops at max.
    const Case cases[] = {
        {"arc whose left extreme fits",
         arc(-2147482000, 0, 1000, 1000, 0, pi),
         {min, -2000, -2147480000, 2000},
         true},
        {"arc whose left extreme lies beyond the range",
         arc(-2147483000, 0, 1000, 1000, 0, pi),
         {min, -2000, -2147481000, 2000},
         false},
        {"arc whose lower extreme lies beyond the range",
         arc(0, -2147483000, 1000, 1000, pi, 0),
         {-2000, min, 2000, -2147481000},
         false},
        {"circle reaching beyond the range",
         circle(2147483000, 0, 1000),
         {2147481000, -1000, max, 1000},
         false},
        {"circle ending at the range",
         circle(2147482000, 0, 1000),
         {2147481000, -1000, max, 1000},
         true},
        {"far dimension line within its span", dimension, {1500000010, 110, 1500000000, 90}, true},
        {"far dimension line beyond its span", dimension, {2100000010, 110, 2100000000, 90}, false},
        {"wave line wider than the range",
         figure(KindSpline, {-2000000000, 0, 0, 0, 0, 0, 2000000000, 0}),
         {30000, 10, -30000, -10},
         true},
        {"text box reaching beyond the range",
         text(2147483630, 0, "ab"),
         {max, 10, 2147483640, -10},
         true},
        {"text of a huge height", tall, {500010, -999998990, 500000, -999999010}, true},
        {"text of a huge spacing", spread, {600000010, 10, 599999990, -10}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rectangleTakes(c.figure, c.rect), c.taken) << c.name;
    }
}

class RectangleSelectionTest : public DocumentTest {};

// The reach includes its limit: 2 units beyond the line's end and 3 above the line hit, 4 units in
// either direction miss. The selection is emptied after the first hit so that the later answers
// start from nothing.
TEST_F(RectangleSelectionTest, ClickTakesFiguresWithinThreeUnits) {
    place(line(100, 100, 300, 100));
    EXPECT_TRUE(selectByRectangle(*doc, clickBox({98, 100})));
    EXPECT_EQ(doc->working.selectionCount, 1);
    doc->clearSelection();
    EXPECT_FALSE(selectByRectangle(*doc, clickBox({96, 100})));
    EXPECT_FALSE(selectByRectangle(*doc, clickBox({200, 104})));
    EXPECT_TRUE(selectByRectangle(*doc, clickBox({200, 103})));
}

// Members a and b form a group though they lie far apart, and c stands alone. The rectangle
// encloses a and c, and b comes along through the group, which makes three.
TEST_F(RectangleSelectionTest, GroupsAreTakenWholeAndShiftDeselects) {
    const int32_t a = place(line(100, 100, 150, 100));
    const int32_t b = place(line(1000, 1000, 1050, 1000));
    const int32_t c = place(line(120, 120, 140, 120));
    group({a, b});
    EXPECT_TRUE(selectByRectangle(*doc, {90, 90, 200, 200}));
    EXPECT_EQ(doc->working.selectionCount, 3);
    // Shift is read from the host during the call, so it is set just before and reset right after;
    // left on, the next call would deselect instead of select.
    host.shiftHeld = true;
    EXPECT_TRUE(selectByRectangle(*doc, {200, 200, 90, 90}));
    host.shiftHeld = false;
    EXPECT_EQ(doc->working.selectionCount, 0);
    EXPECT_TRUE(selectByRectangle(*doc, {90, 90, 200, 200}));
    host.shiftHeld = true;
    // Encloses only c, at y = 120; a lies at y = 100, so the group is not touched and its two
    // members stay.
    EXPECT_TRUE(selectByRectangle(*doc, {115, 115, 145, 125}));
    host.shiftHeld = false;
    ASSERT_EQ(doc->working.selectionCount, 2);
    for (int32_t i = 0; i < 2; ++i) {
        // Compares slots, not positions, so the order in which the selection is kept does not
        // matter.
        EXPECT_NE(doc->working.selection[i].slot, c);
    }
}

TEST_F(RectangleSelectionTest, DeletedSlotsAreSkipped) {
    const int32_t a = place(line(100, 100, 150, 100));
    select({a});
    doc->deleteSelection();
    doc->clearSelection();
    // The rectangle covers the place where the line stood, so only the deletion can make the
    // answer false.
    EXPECT_FALSE(selectByRectangle(*doc, {0, 0, 1000, 1000}));
}

// Two rectangles are applied in turn and their marks add up. In a mask, bit 0 stands for the first
// point, bit 1 for the second, and so on. Circles and group members are not marked point by point:
// they end with PinkAll although neither rectangle comes near the circle.
TEST_F(RectangleSelectionTest, PinkPointsByKind) {
    const int32_t boxSlot = place(box(0, 0, 100));
    Figure wave = line(0, 0, 300, 0);
    wave.kind = KindSpline;
    wave.x2 = 100;
    wave.x3 = 200;
    wave.x4 = 300;
    wave.y4 = 0;
    const int32_t waveSlot = place(wave);
    const int32_t circleSlot = place(circle(500, 500, 50));
    const int32_t grouped = place(line(1000, 0, 1100, 0));
    const int32_t partner = place(line(2000, 0, 2100, 0));
    const int32_t g = group({grouped, partner});
    // The group is selected by its own id, and its members then appear as separate entries with a
    // mask each.
    select({boxSlot, waveSlot, circleSlot, GroupIdBase + g});
    markPinkPoints(*doc, {-10, -10, 10, 110});
    markPinkPoints(*doc, {90, -10, 210, 10});
    // Keyed by slot because the order of the selection is not assumed; a figure missing from it
    // would read as 0 and fail.
    std::map<int32_t, int32_t> masks;
    for (int32_t i = 0; i < doc->working.selectionCount; ++i) {
        masks[doc->working.selection[i].slot] = doc->working.selection[i].pinkMask;
    }
    // The first rectangle holds (0, 0) and (0, 100), bits 0 and 3; the second adds (100, 0), bit
    // 1. The corner (100, 100) lies in neither, so bit 2 stays clear.
    EXPECT_EQ(masks[boxSlot], 0b1011);
    EXPECT_EQ(masks[waveSlot], 0b0001); // the inner control points never turn pink
    EXPECT_EQ(masks[circleSlot], PinkAll);
    EXPECT_EQ(masks[grouped], PinkAll);
    EXPECT_EQ(masks[partner], PinkAll);
}

} // namespace
} // namespace plandrax
