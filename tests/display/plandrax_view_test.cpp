// Tests of the view's paint: what it draws, skips and leaves behind for the pointer handlers.
#include "display/plandrax_view.h"
#include "platform/recording_surface.h"
#include "tests/support/document_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

namespace plandrax {
namespace {

// Paints a view onto a surface that records its draw calls, then reads back both the calls and the
// state the paint leaves: handle points and mark box in the view, cover map, tiny flags and pivot
// in the document, counts and settings in the program. Each test sets the document up first and
// paints afterwards, because that state is worked out during the paint and describes the latest
// one. Colours tell the calls apart: cyan is the frame and grid, teal and magenta are handles,
// orange is the pivot.
constexpr Rgb magenta{255, 0, 255};
constexpr Rgb teal{0, 180, 180};
constexpr Rgb orange{255, 128, 0};
constexpr Rgb cyan{0, 255, 255};

class ViewPaintTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc->sheet.paperKind = 0;
        doc->sheet.sheetWidth = 2970;
        doc->sheet.sheetHeight = 2100;
        // No grid by default, so that tests which don't ask for one see only figures, frame and
        // marks.
        doc->viewState.gridPitch = 0;
        doc->viewState.zoom = 303;
        view = std::make_unique<CPlandraxView>(*doc, host, 1);
    }

    // Returns the recording, while the map, handles and counts stay in the document, view and
    // program until the next paint.
    RecordingSurface paint(bool printer = false) {
        RecordingSurface surface(1000, 700, printer);
        view->OnDraw(surface);
        return surface;
    }

    // Keeps the order of drawing, which the group box test compares corner by corner.
    static std::vector<DrawCall> squares(const RecordingSurface& s, Rgb colour) {
        std::vector<DrawCall> found;
        for (const DrawCall& c : s.callsOf(DrawOp::FillRect)) {
            if (c.colour == colour) {
                found.push_back(c);
            }
        }
        return found;
    }

    // Integer division hides an odd unit in the square's size: (501 + 519) / 2 and (501 + 520) / 2
    // are both 510.
    static Point centreOf(const DrawCall& square) {
        return {(square.points[0].x + square.points[1].x) / 2,
                (square.points[0].y + square.points[1].y) / 2};
    }

    // Counts line calls, not figures, leaving out the cyan grid. It equals the number of figures
    // only where each one is a plain line.
    static size_t figureLines(const RecordingSurface& s) {
        return size_t(std::count_if(s.calls.begin(), s.calls.end(), [](const DrawCall& c) {
            return c.op == DrawOp::Line && c.pen.colour != cyan;
        }));
    }

    std::unique_ptr<CPlandraxView> view;
};

TEST_F(ViewPaintTest, NothingBeforeTheFirstFit) {
    // With a figure in place, an empty recording means that the paint stopped early and not that
    // there was nothing to draw.
    place(line(100, 100, 500, 100));
    doc->viewState.viewReady = 0;
    EXPECT_TRUE(paint().calls.empty());
    EXPECT_TRUE(host.timers.empty());
}

TEST_F(ViewPaintTest, PaintsFiguresFrameAndLeavesItsCounts) {
    place(line(100, 100, 500, 100));
    place(line(100, 200, 500, 200));
    const RecordingSurface s = paint();
    EXPECT_EQ(s.mappedZoom, 303);
    EXPECT_EQ(figureLines(s), 2u);
    const auto frame = s.callsOf(DrawOp::Rectangle);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].points, (std::vector<Point>{{0, 0}, {2970, 2100}}));
    EXPECT_EQ(frame[0].pen.colour, cyan);
    EXPECT_EQ(s.calls.front().mix, MixMode::And);
    EXPECT_EQ(program.paintedCount, 2);
    EXPECT_EQ(program.selectedCount, 0);
    EXPECT_EQ(program.Settings[SetPendingMagnification], 82);
    // The key's 1 is the number `SetUp` gives the view; `at` throws if the paint started no such
    // timer.
    EXPECT_EQ((host.timers.at({1, TimerHousekeeping})), 500);
    // A map cell holds the slot of the figure that covers it, so 0 is a real figure and an empty
    // cell needs its own value, `CoverEmpty`. End points hold `CoverKeyPoint` in place of the
    // slot.
    EXPECT_EQ(doc->viewState.coverMap.at(300, 100), 0);
    EXPECT_EQ(doc->viewState.coverMap.at(300, 200), 1);
    EXPECT_EQ(doc->viewState.coverMap.at(500, 200), CoverKeyPoint);
    EXPECT_EQ(view->handleHalf, 9);
}

TEST_F(ViewPaintTest, ReferenceLinesHiddenOrUnprinted) {
    Figure ref = line(100, 100, 500, 100);
    ref.refLine = 1;
    const int32_t slot = place(ref);
    // Placing stores refLine from the edit mode; store the reference line directly.
    Figure stored = ref;
    doc->drawing.figureTexts[size_t(slot)] = encodeFigure(stored, false);

    EXPECT_EQ(figureLines(paint()), 1u);
    EXPECT_EQ(doc->viewState.coverMap.at(300, 100), slot);

    doc->viewState.refMode = -1;
    EXPECT_EQ(figureLines(paint()), 0u);
    // A hidden figure leaves the map as well, so its cells no longer lead to it. The painted count
    // below still includes it.
    EXPECT_EQ(doc->viewState.coverMap.at(300, 100), CoverEmpty);
    EXPECT_EQ(program.paintedCount, 1);

    // Shows the line on screen again, so that only `printRefLines` decides in the two prints that
    // follow.
    doc->viewState.refMode = 0;
    // A new view prints reference lines; the paper setup can turn that off.
    EXPECT_TRUE(view->printRefLines);
    view->printRefLines = false;
    EXPECT_EQ(figureLines(paint(true)), 0u);
    view->printRefLines = true;
    const RecordingSurface printed = paint(true);
    ASSERT_EQ(figureLines(printed), 1u);
    EXPECT_EQ(printed.calls.front().pen.colour, Black);
}

TEST_F(ViewPaintTest, PrinterGetsNoFrameGridOrMarks) {
    // Grid and selection are both switched on, so their absence from the recording is the
    // printer's doing.
    doc->viewState.gridPitch = 20;
    place(line(100, 100, 500, 100));
    doc->selectById(0);
    const RecordingSurface s = paint(true);
    EXPECT_EQ(s.mappedZoom, 0);
    EXPECT_TRUE(s.callsOf(DrawOp::Rectangle).empty());
    EXPECT_TRUE(s.callsOf(DrawOp::FillRect).empty());
    // The one line is the figure itself; a single grid line would raise the count.
    EXPECT_EQ(s.callsOf(DrawOp::Line).size(), 1u);
}

TEST_F(ViewPaintTest, SelectedFiguresVanishWhileTheButtonIsHeld) {
    place(line(100, 100, 500, 100));
    doc->selectById(0);
    doc->pointer.buttonDown = 1;
    const RecordingSurface s = paint();
    EXPECT_EQ(figureLines(s), 0u);
    // The figure isn't drawn during the hold, but its cells keep its slot.
    EXPECT_EQ(doc->viewState.coverMap.at(300, 100), 0);
}

TEST_F(ViewPaintTest, FiguresBeyondTheLargestSheetAreTracedButNotDrawn) {
    doc->sheet.paperKind = 4;
    doc->sheet.sheetWidth = 5940;
    doc->sheet.sheetHeight = 4200;
    // One end at 5941, a single unit past the sheet's width of 5940, is enough to leave the whole
    // line undrawn, while the next line starts at -10 and is still drawn. The map takes the part
    // on the sheet in either case.
    place(line(5941, 100, 5000, 100));
    place(line(-10, 300, 400, 300));
    const RecordingSurface s = paint();
    ASSERT_EQ(figureLines(s), 1u);
    EXPECT_EQ(s.calls.front().points.front(), (Point{-10, 300}));
    EXPECT_EQ(doc->viewState.coverMap.at(5500, 100), 0);
}

// What lies wholly outside the part of the sheet that the surface shows is not drawn, though
// the map still takes it; outlines and wide pens that reach in are drawn, and so are texts.
TEST_F(ViewPaintTest, FiguresOutsideTheShownSheetAreTracedButNotDrawn) {
    Figure circle;
    circle.kind = KindCircle;
    // The circle's left edge is at 1100 - 150 = 950, inside the shown width of 1000, although its
    // centre is outside.
    circle.x1 = 1100, circle.y1 = 300, circle.size = 150;
    Figure arc = circle;
    arc.kind = KindArc;
    // The radii are 150, so the arc's ends lie near x 1181 and 1038, both outside the shown part,
    // while the box of the full ellipse starts at 950. Being drawn shows that the box decides.
    arc.x2 = 1250, arc.y2 = 450, arc.angle1 = 1.0, arc.angle2 = 2.0;
    Figure wide = line(1045, 100, 1045, 600); // 100 units wide: reaches x 995
    wide.lineWidth = 100;
    Figure text;
    text.kind = KindText;
    text.x1 = 1500, text.y1 = 300, text.size = 40, text.text = "AB";
    const struct {
        const char* name;
        Figure figure;
        bool drawn;
    } cases[] = {
        {"line inside", line(100, 100, 400, 100), true},
        {"line far right", line(1100, 100, 1400, 100), false},
        {"line crossing in", line(900, 100, 1400, 100), true},
        {"box below", box(100, -400, 200), false},
        {"circle reaching in", circle, true},
        {"arc box reaching in", arc, true},
        {"wide pen reaching in", wide, true},
        {"text far right", text, true},
    };
    for (const auto& c : cases) {
        // Empties the drawing so that each case is painted alone and an earlier figure can't
        // supply the call looked for below.
        doc->drawing.figureCount = 0;
        place(c.figure);
        RecordingSurface surface(1000, 700);
        // `shown` has to be set before the paint, which is why this test makes its own surface
        // instead of calling `paint()`.
        surface.shown = SheetArea{0, 0, 1000, 700};
        view->OnDraw(surface);
        // The frame is painted in every case, so cyan calls don't count as the figure being drawn.
        const bool drawn =
            std::any_of(surface.calls.begin(), surface.calls.end(),
                        [](const DrawCall& call) { return call.pen.colour != cyan; });
        EXPECT_EQ(drawn, c.drawn) << c.name;
    }
    doc->drawing.figureCount = 0;
    const int32_t slot = place(line(1100, 100, 1400, 100));
    RecordingSurface surface(1000, 700);
    surface.shown = SheetArea{0, 0, 1000, 700};
    view->OnDraw(surface);
    // The cell at x 1200 lies outside the shown part and is filled all the same: the map covers
    // the sheet and not just what is visible.
    EXPECT_EQ(doc->viewState.coverMap.at(1200, 100), slot);
}

TEST_F(ViewPaintTest, SingleLineHandlesAndPivot) {
    place(line(100, 100, 510, 300));
    doc->selectById(0);
    // Bit n of the mask turns handle n magenta: 2 sets bit 1, so the second end is magenta and the
    // first stays teal.
    doc->working.selection[0].pinkMask = 2;
    const RecordingSurface s = paint();
    const auto tealSquares = squares(s, teal);
    const auto pink = squares(s, magenta);
    ASSERT_EQ(tealSquares.size(), 1u);
    ASSERT_EQ(pink.size(), 1u);
    EXPECT_EQ(centreOf(tealSquares[0]), (Point{100, 100}));
    EXPECT_EQ(centreOf(pink[0]), (Point{510, 300}));
    // The square reaches `handleHalf`, 9 at this zoom, from its centre: 510 - 9 = 501 and 300 - 9
    // = 291.
    EXPECT_EQ(pink[0].points[0], (Point{501, 291}));
    const auto pivot = squares(s, orange);
    ASSERT_EQ(pivot.size(), 1u);
    // The plain middle in x would be (100 + 510) / 2 = 305. The pivot is at 300, which fits
    // rounding to the nearest multiple of 20.
    EXPECT_EQ(centreOf(pivot[0]), (Point{300, 200}));
    EXPECT_EQ((Point{doc->pointer.pivotX, doc->pointer.pivotY}), (Point{300, 200}));
    EXPECT_EQ(view->handlePoints[0], (Point{100, 100}));
    EXPECT_EQ(view->handlePoints[1], (Point{510, 300}));
    // Entries without a handle hold `NoHandle`, so readers must check for it. Entry 4 is the
    // pivot's.
    EXPECT_EQ(view->handlePoints[2], NoHandle);
    EXPECT_EQ(view->handlePoints[4], (Point{300, 200}));
    // The box spans the line's end points and leaves out the size of the squares around them.
    EXPECT_EQ(view->markBox, (MarkBox{100, 100, 510, 300}));
    EXPECT_EQ(s.calls.front().pen.colour, Black); // selection colour 0
    EXPECT_EQ(program.selectedCount, 1);
}

TEST_F(ViewPaintTest, FixedPivotWins) {
    place(line(100, 100, 500, 300));
    doc->selectById(0);
    // A fixed pivot is used exactly as given, even far away from the selection, and isn't worked
    // out from it.
    doc->pointer.pivotFixed = 1;
    doc->pointer.pivotX = 1000;
    doc->pointer.pivotY = 1100;
    const RecordingSurface s = paint();
    EXPECT_EQ(centreOf(squares(s, orange).at(0)), (Point{1000, 1100}));
    EXPECT_EQ(view->handlePoints[4], (Point{1000, 1100}));
}

TEST_F(ViewPaintTest, ArcHandlesIncludeItsEnds) {
    Figure arc;
    arc.kind = KindArc;
    // The first point is the centre and the second gives the radii: 200 across and 100 down.
    arc.x1 = 1000, arc.y1 = 1000, arc.x2 = 1200, arc.y2 = 1100;
    arc.angle1 = 0;
    arc.angle2 = 3.14159265358979 / 2;
    place(arc);
    doc->selectById(0);
    const RecordingSurface s = paint();
    // Four handles on the outline and one at each end of the arc. The end at angle 0 falls on the
    // outline handle at (1200, 1000), and both are still drawn. Entries 6 and 7 hold the ends; the
    // one at a quarter turn is at y 1000 + 100.
    EXPECT_EQ(squares(s, teal).size(), 6u);
    EXPECT_EQ(view->handlePoints[0], (Point{1000, 900}));
    EXPECT_EQ(view->handlePoints[3], (Point{1200, 1000}));
    EXPECT_EQ(view->handlePoints[6], (Point{1200, 1000}));
    EXPECT_EQ(view->handlePoints[7], (Point{1000, 1100}));
}

TEST_F(ViewPaintTest, GroupBoxCornersAndOnePivot) {
    place(line(100, 100, 300, 100));
    place(line(200, 250, 410, 330));
    group({0, 1});
    // Selecting one member by its id brings in the whole group, as the count of 2 confirms.
    doc->selectById(doc->selectionId(0));
    ASSERT_EQ(doc->working.selectionCount, 2);
    const RecordingSurface s = paint();
    std::vector<Point> corners;
    for (const DrawCall& c : squares(s, magenta)) {
        corners.push_back(centreOf(c));
    }
    // The box joins both lines: x from 100 to 410 and y from 100 to 330. The comparison includes
    // the drawing order, which goes round the box from its smallest corner.
    EXPECT_EQ(corners, (std::vector<Point>{{100, 100}, {410, 100}, {410, 330}, {100, 330}}));
    EXPECT_TRUE(squares(s, teal).empty());
    const auto pivot = squares(s, orange);
    ASSERT_EQ(pivot.size(), 1u);
    // The middle of the box is (255, 215), moved here to (260, 220). The group shares this one
    // pivot instead of having one for each member.
    EXPECT_EQ(centreOf(pivot[0]), (Point{260, 220}));
}

TEST_F(ViewPaintTest, GridThinLinesLeftOutWhenDense) {
    doc->viewState.gridPitch = 20;
    // Width 3 picks the thick lines and width 1 the thin ones; each call sets its zoom and paints
    // again.
    auto gridLines = [&](int32_t zoom, int32_t width) {
        doc->viewState.zoom = zoom;
        const RecordingSurface s = paint();
        return std::count_if(s.calls.begin(), s.calls.end(), [width](const DrawCall& c) {
            return c.op == DrawOp::Line && c.pen.colour == cyan && c.pen.width == width;
        });
    };
    // Thick lines at multiples of 100 below the sheet size: 29 vertical and 21 horizontal.
    EXPECT_EQ(gridLines(200, 3), 29 + 20);
    EXPECT_EQ(gridLines(200, 1), 0);
    // At 199 the thin lines appear, and at 200 they are gone. There are 148 multiples of 20 below
    // 2970, 29 of them thick, and 104 below 2100, 20 of them thick, so 119 + 84 = 203 thin lines
    // remain.
    EXPECT_EQ(gridLines(199, 1), (148 - 29) + (104 - 20));
}

TEST_F(ViewPaintTest, TinyFlags) {
    place(line(100, 100, 105, 100)); // 5 cells
    place(line(100, 200, 300, 200));
    // A figure without any cells must not count as tiny, though zero is below any positive
    // threshold.
    place(line(6000, 100, 6100, 100)); // off the sheet: no cells
    paint();
    EXPECT_EQ(doc->viewState.tinyFlag[0], 1);
    EXPECT_EQ(doc->viewState.tinyFlag[1], 0);
    EXPECT_EQ(doc->viewState.tinyFlag[2], 0);
}

} // namespace
} // namespace plandrax

namespace plandrax {
namespace {

// Figures of every kind with points near the 32-bit limits, selected so that their marks are
// painted too: nothing overflows (the sanitizers of the test build stop at the first overflow),
// and a wave line toward a far point hands the surface only pieces near the sheets and traces
// only cells of the map, instead of a curve billions of units long.
TEST_F(ViewPaintTest, FarPointsNeitherOverflowNorRunAway) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
    Figure wave = line(100, 100, top, 200);
    wave.kind = KindSpline;
    wave.x3 = 300;
    wave.y3 = bottom;
    wave.x4 = top;
    wave.y4 = 100;
    Figure circle = line(100, 100, 0, 0);
    circle.kind = KindCircle;
    circle.size = top;
    // The corners are 4294967295 apart on each axis, which doesn't fit in 32 bits, so widths and
    // middles need wider arithmetic.
    Figure arc = line(bottom, top, top, bottom);
    arc.kind = KindArc;
    // In C++ converting a double this large to an integer is undefined, so the angle has to be
    // brought into range before any such conversion.
    arc.angle1 = 1e300;
    arc.angle2 = 3;
    arc.flags = 3;
    Figure text = line(100, 100, 0, 0);
    text.kind = KindText;
    text.text = "far";
    text.size = top;
    text.lineType = top;
    text.flags = top;
    text.angle2 = 1e300;
    Figure dimension = line(100, bottom, top, top);
    dimension.kind = KindDimension;
    dimension.x3 = bottom;
    dimension.y3 = top;
    dimension.x4 = top;
    dimension.y4 = bottom;
    dimension.text = "#";
    Figure arrow = line(100, 100, bottom, top);
    arrow.flags = 3;
    Figure far = box(100, 100, 0);
    far.x2 = far.x3 = top;
    far.y3 = far.y4 = bottom;
    for (const Figure& f : {wave, circle, arc, text, dimension, arrow, far}) {
        place(f);
    }
    doc->viewState.viewReady = 1;
    doc->attributes.dimTextHeight = top;
    // Selecting all seven brings in the marks for a selection of several figures; the loop at the
    // end then selects each alone for its own handles.
    select({0, 1, 2, 3, 4, 5, 6});
    for (bool printer : {false, true}) {
        const RecordingSurface s = paint(printer);
        const auto curves = s.callsOf(DrawOp::Bezier);
        // Without this check a paint that dropped the wave line altogether would pass, as the loop
        // below would have nothing to test.
        ASSERT_FALSE(curves.empty());
        for (const DrawCall& c : curves) {
            for (const Point p : c.points) {
                // Widened before `abs`, because the smallest 32-bit value has no positive
                // counterpart in 32 bits. The limit is 17820, three times the longest sheet side.
                EXPECT_LE(std::max(std::abs(int64_t(p.x)), std::abs(int64_t(p.y))), 3 * 5940);
            }
        }
    }
    doc->clearSelection();
    for (int32_t slot = 0; slot < 7; ++slot) {
        select({slot});
        paint();
        doc->clearSelection();
    }
}

} // namespace
} // namespace plandrax
