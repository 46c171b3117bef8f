// Tests of the coverage map: clearing, line cells, key points, crossings, runs and counters.
#include "display/cover_trace.h"
#include "model/figure_codec.h"
#include "tests/support/figures.h"
#include "tests/support/map_cells.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

namespace plandrax {
namespace {

constexpr double Pi = std::numbers::pi;

// Figures are kept as encoded texts indexed by slot, because tracing one figure can need the
// earlier figure whose slot it meets in a cell. There are 20 slots unless a test enlarges `texts`.
class CoverMapTest : public ::testing::Test {
protected:
    // One map serves all tests in the process and keeps its cells between them, so SetUp has to
    // clear it through startTracing.
    static CoverMap& map() {
        static CoverMap shared;
        return shared;
    }
    CoverTracer tracer;
    std::vector<std::string> texts = std::vector<std::string>(20);

    void SetUp() override { startTracing(tracer, map(), 5940, 4200); }

    // The slot indexes `texts` unchecked and must lie within it. The returned copy carries the
    // slot, which trace() needs to mark the cells.
    Figure store(int32_t slot, Figure f) {
        f.slot = slot;
        texts[size_t(slot)] = encodeFigure(f, false);
        return f;
    }
    Figure storeLine(int32_t slot, Point a, Point b) {
        return store(slot, lineFigure(a.x, a.y, b.x, b.y));
    }
    void trace(const Figure& f) {
        // A preset that tells two outcomes apart: a figure that leaves the counter alone still
        // shows 100, while one wholly off the sheet shows 0.
        tracer.paintedCells = 100;
        traceFigureOf(tracer, texts, f);
    }
    uint16_t at(int32_t x, int32_t y) { return map().at(x, y); }
    // The cells of `slot` in the square 0..600.
    std::set<std::pair<int32_t, int32_t>> cellsOf(uint16_t slot) {
        std::set<std::pair<int32_t, int32_t>> cells;
        for (int32_t x = 0; x < 600; ++x) {
            for (int32_t y = 0; y < 600; ++y) {
                if (at(x, y) == slot) {
                    cells.insert({x, y});
                }
            }
        }
        return cells;
    }
};

TEST_F(CoverMapTest, ClearingLeavesOneKeyPoint) {
    EXPECT_EQ(at(0, 0), CoverKeyPoint);
    // The last point lies above the 4200 high sheet but still reads as empty, as do the
    // coordinates below that fall outside the map.
    for (const Point p : {Point{1, 0}, Point{0, 1}, Point{5939, 4199}, Point{5939, 5939}}) {
        EXPECT_EQ(at(p.x, p.y), CoverEmpty);
    }
    EXPECT_EQ(at(-1, 0), CoverEmpty);
    EXPECT_EQ(at(0, 6000), CoverEmpty);
}

TEST_F(CoverMapTest, ASmallerSheetClearsTheLargerOnesCells) {
    trace(storeLine(3, {5000, 4000}, {5100, 4000}));
    EXPECT_EQ(at(5050, 4000), 3);
    // The new sheet ends at x = 2970, yet the cell at x = 5050 must be cleared too, or marks of
    // the larger sheet would survive.
    startTracing(tracer, map(), 2970, 2100);
    EXPECT_EQ(at(5050, 4000), CoverEmpty);
    trace(storeLine(3, {5000, 1000}, {5100, 1000}));
    EXPECT_EQ(at(5050, 1000), CoverEmpty);
    EXPECT_EQ(tracer.paintedCells, 0);
}

TEST_F(CoverMapTest, LineCellsAndKeyPoints) {
    trace(storeLine(7, {100, 100}, {110, 103}));
    // The line rises 0.3 per step and the fraction is dropped: step 3 gives 0.9, so 0, and step 4
    // gives 1.2, so 1. Entry 0 is filler, because the ends are key points.
    const int32_t ys[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (int32_t k = 1; k < 10; ++k) {
        EXPECT_EQ(at(100 + k, 100 + ys[k]), 7) << k;
    }
    EXPECT_EQ(at(100, 100), CoverKeyPoint);
    EXPECT_EQ(at(110, 103), CoverKeyPoint);
    // The line touches 11 cells with both ends, but its length of 10 is what gets counted.
    EXPECT_EQ(tracer.paintedCells, 10);
}

TEST_F(CoverMapTest, LineDrawnBackwardsCoversTheSameCells) {
    trace(storeLine(7, {110, 103}, {100, 100}));
    // Same cells as in the forward direction. Dropping fractions of the offset from the start at y
    // = 103 would instead put x = 109, an offset of -0.3, on 103.
    EXPECT_EQ(at(104, 101), 7);
    EXPECT_EQ(at(109, 102), 7);
    EXPECT_EQ(at(103, 100), 7);
}

TEST_F(CoverMapTest, SteepLineStepsAlongY) {
    trace(storeLine(2, {300, 300}, {303, 310}));
    // The roles of x and y swap: x advances 0.3 per step in y, so y offsets 3, 4 and 9 give x
    // offsets 0, 1 and 2.
    EXPECT_EQ(at(300, 303), 2);
    EXPECT_EQ(at(301, 304), 2);
    EXPECT_EQ(at(302, 309), 2);
    EXPECT_EQ(tracer.paintedCells, 10);
}

TEST_F(CoverMapTest, RightAngleCrossingMarksTheSharedCell) {
    trace(storeLine(5, {100, 200}, {300, 200}));
    trace(storeLine(6, {200, 100}, {200, 300}));
    // A shared cell becomes a key point that keeps the slot of the figure already there, 5, not
    // that of the line being traced.
    EXPECT_EQ(at(200, 200), CoverKeyPoint + 5);
    EXPECT_EQ(at(200, 201), 6);
}

TEST_F(CoverMapTest, DiagonalCrossingWithoutASharedCell) {
    trace(storeLine(5, {100, 100}, {200, 200}));
    trace(storeLine(6, {100, 201}, {200, 101}));
    // The lines meet at x = 150.5, between cells, so no cell is shared and the crossing has to be
    // found from neighbouring cells. The mark goes on the second line's own cell and carries its
    // slot, and only one of its two cells there is marked.
    EXPECT_EQ(at(150, 151), CoverKeyPoint + 6);
    EXPECT_EQ(at(151, 150), 6);
}

TEST_F(CoverMapTest, CrossingTestNeedsStraightFigures) {
    storeLine(5, {100, 200}, {300, 200});
    Figure box;
    box.kind = KindLwPolyline;
    box.x1 = 150, box.y1 = 100, box.x2 = 250, box.y2 = 100;
    box.x3 = 250, box.y3 = 300, box.x4 = 150, box.y4 = 300;
    store(6, box);
    Figure circle;
    circle.kind = KindCircle;
    circle.x1 = 200, circle.y1 = 300, circle.size = 100;
    store(7, circle);
    EXPECT_TRUE(crossingTest(texts, 6, 5, 250, 200)); // the box's right side
    // One unit off the box's left side at x = 150 still counts. The next check is also one unit
    // off the line at y = 200 and is refused.
    EXPECT_TRUE(crossingTest(texts, 6, 5, 151, 200));
    EXPECT_FALSE(crossingTest(texts, 6, 5, 151, 201));
    // The point lies exactly on both the circle and the line, so it is the circle's kind that
    // rules it out. Slot 99 below is beyond the 20 texts and must give false rather than read past
    // them.
    EXPECT_FALSE(crossingTest(texts, 7, 5, 200, 200));
    EXPECT_FALSE(crossingTest(texts, 6, 99, 200, 200));
}

TEST_F(CoverMapTest, ContactRunGetsAMidpointKeyPoint) {
    trace(storeLine(5, {100, 100}, {200, 100}));
    trace(storeLine(6, {150, 100}, {300, 100}));
    // Contacts from 150 to 199; 19 cells after the last one the run's middle is marked.
    EXPECT_EQ(at(174, 100), CoverKeyPoint + 5);
    // Contact cells keep the first line's slot on both sides of the mark at (150 + 199) / 2 = 174.
    // The second line's slot shows only past the overlap.
    EXPECT_EQ(at(173, 100), 5);
    EXPECT_EQ(at(175, 100), 5);
    EXPECT_EQ(at(250, 100), 6);
}

TEST_F(CoverMapTest, CircleOutlineAndKeyPoints) {
    Figure f;
    f.kind = KindCircle;
    f.x1 = 1000, f.y1 = 1000, f.size = 50;
    trace(store(4, f));
    for (const Point p : {Point{1000, 1000}, Point{950, 1000}, Point{1050, 1000}, Point{1000, 950},
                          Point{1000, 1050}}) {
        EXPECT_EQ(at(p.x, p.y), CoverKeyPoint) << p.x << "," << p.y;
    }
    int32_t outline = 0;
    for (int32_t x = 940; x <= 1060; ++x) {
        for (int32_t y = 940; y <= 1060; ++y) {
            if (at(x, y) == 4) {
                ++outline;
                EXPECT_NEAR(std::hypot(x - 1000, y - 1000), 50, 1.0) << x << "," << y;
            }
        }
    }
    // Every cell once around, the extreme key points included.
    EXPECT_EQ(tracer.paintedCells, outline + 4);
    // Diagonal steps make the count smaller than the circumference of 314: about 4 * sqrt(2) * 50
    // = 283 cells, four of which are key points.
    EXPECT_GT(outline, 250);
    EXPECT_LT(outline, 300);
}

TEST_F(CoverMapTest, QuarterArcStaysInItsQuadrant) {
    Figure f;
    f.kind = KindArc;
    // The second point gives the half axes as offsets from the centre, here 100 and 100. The
    // angles then limit the outline to the quarter where x and y are both at least 1000.
    f.x1 = 1000, f.y1 = 1000, f.x2 = 1100, f.y2 = 1100;
    f.angle1 = 0;
    f.angle2 = Pi / 2;
    trace(store(9, f));
    EXPECT_EQ(at(1100, 1000), CoverKeyPoint);
    EXPECT_EQ(at(1000, 1100), CoverKeyPoint);
    EXPECT_EQ(at(1000, 1000), CoverEmpty); // the centre is no key point
    int32_t outline = 0;
    for (int32_t x = 890; x <= 1110; ++x) {
        for (int32_t y = 890; y <= 1110; ++y) {
            if (at(x, y) == 9) {
                ++outline;
                EXPECT_TRUE(x >= 1000 && y >= 1000) << x << "," << y;
                EXPECT_NEAR(std::hypot(x - 1000, y - 1000), 100, 1.0) << x << "," << y;
            }
        }
    }
    EXPECT_GT(outline, 130);
    // A quarter of radius 100 takes about sqrt(2) * 100 = 141 steps.
    EXPECT_GT(tracer.paintedCells, 140);
    EXPECT_LT(tracer.paintedCells, 160);
}

TEST_F(CoverMapTest, WholeEllipseGoesRoundOnce) {
    Figure f;
    f.kind = KindArc;
    f.x1 = 2000, f.y1 = 2000, f.x2 = 2200, f.y2 = 2100;
    trace(store(9, f));
    // Unlike a circle, a whole ellipse has no key points at its extremes, so these cells hold the
    // plain slot.
    EXPECT_EQ(at(1800, 2000), 9);
    EXPECT_EQ(at(2000, 1900), 9);
    EXPECT_EQ(at(2000, 2100), 9);
    // One round with half axes 200 and 100 takes about 4 * sqrt(200² + 100²) = 894 cells, so a
    // second round would go well over the limit.
    EXPECT_LT(tracer.paintedCells, 1000);
}

TEST_F(CoverMapTest, SplineSampledTheSameInBothDirections) {
    Figure f;
    f.kind = KindSpline;
    f.x1 = 100, f.y1 = 100, f.x2 = 200, f.y2 = 200, f.x3 = 400, f.y3 = 0, f.x4 = 500, f.y4 = 120;
    trace(store(8, f));
    const auto forward = cellsOf(8);
    // One cell for each step in x from 100 to 500.
    EXPECT_EQ(tracer.paintedCells, 400);
    // Clears the first curve, so that the comparison below sees only the reversed one.
    startTracing(tracer, map(), 5940, 4200);
    Figure reversed = f;
    reversed.x1 = f.x4, reversed.y1 = f.y4, reversed.x4 = f.x1, reversed.y4 = f.y1;
    reversed.x2 = f.x3, reversed.y2 = f.y3, reversed.x3 = f.x2, reversed.y3 = f.y2;
    trace(store(8, reversed));
    EXPECT_EQ(forward, cellsOf(8));
    EXPECT_EQ(at(100, 100), CoverKeyPoint);
    EXPECT_EQ(at(500, 120), CoverKeyPoint);
}

TEST_F(CoverMapTest, CountersOfUntracedAndOutsideFigures) {
    Figure text;
    text.kind = KindText;
    text.x1 = 700, text.y1 = 800, text.text = "a";
    trace(store(1, text));
    // Text has no traced outline: its counter stays at the preset, though its insertion point is
    // still marked.
    EXPECT_EQ(tracer.paintedCells, 100);
    EXPECT_EQ(at(700, 800), CoverKeyPoint);
    Figure dimension;
    dimension.kind = KindDimension;
    dimension.x2 = 500, dimension.y3 = 200;
    trace(store(2, dimension));
    EXPECT_EQ(tracer.paintedCells, 100);
    trace(storeLine(3, {6000, 100}, {6100, 200}));
    // A line wholly beyond the sheet sets the counter to 0, here past the right edge and below
    // with negative coordinates.
    EXPECT_EQ(tracer.paintedCells, 0);
    trace(storeLine(3, {-100, -5}, {-10, -50}));
    EXPECT_EQ(tracer.paintedCells, 0);
}

// A dense drawing of every kind, partly beyond the sheet, with many crossings and contact runs.
std::vector<Figure> mixedDrawing() {
    // The fixed seed makes the drawing repeatable. The expected hashes depend on it and on the
    // order of the draws below, so adding or moving a draw changes them.
    TestRandom random(12345);
    std::vector<Figure> drawing(3000);
    for (size_t i = 0; i < drawing.size(); ++i) {
        Figure& f = drawing[i];
        const FigureKind kinds[] = {KindLine, KindLine, KindLine,   KindLwPolyline, KindCircle,
                                    KindArc,  KindText, KindSpline, KindDimension,  KindLine};
        f.kind = kinds[i % 10];
        randomOutline(f, random, {{-300, -300}, {4400, 3200}, 400, 3});
        f.size = random.next(0, 300);
        f.angle1 = random.next(0, 6283) / 1000.0;
        f.angle2 = random.next(0, 6283) / 1000.0;
        f.text = "a";
    }
    return drawing;
}

// Rebuilds the map from the mixed drawing the way the paint does; the painted-cell counts of
// all figures go into the hash too.
TEST_F(CoverMapTest, RebuildOfAMixedDrawingKeepsItsCells) {
    const std::vector<Figure> drawing = mixedDrawing();
    // Makes room for all slots before store() indexes them. Every figure is stored before the
    // first is traced.
    texts.assign(drawing.size(), {});
    for (size_t i = 0; i < drawing.size(); ++i) {
        store(int32_t(i), drawing[i]);
    }
    struct Sheet {
        int32_t width, height;
        uint64_t expected;
    };
    // The larger sheet comes first, so cells left over from it would change the hash of the
    // smaller one.
    const Sheet sheets[] = {{5940, 4200, 15112122316939042823u},
                            {2970, 2100, 3040736104055642821u}};
    for (const Sheet& sheet : sheets) {
        startTracing(tracer, map(), sheet.width, sheet.height);
        uint64_t counts = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            Figure f;
            decodeFigure(texts[i], f);
            // The slot is set from the index after decoding, because it is the value that tracing
            // writes into the cells.
            f.slot = int32_t(i);
            trace(f);
            // Multiplying by 31 makes the order of the counts matter. The sum may overflow, which
            // is well defined for unsigned values.
            counts = counts * 31 + uint64_t(tracer.paintedCells);
        }
        const MapCells cells = sheetCells(map(), sheet.width, sheet.height);
        // The image is written only when the comparison fails, since the streamed message is not
        // evaluated otherwise.
        EXPECT_EQ(cellHash(cells) ^ counts, sheet.expected)
            << writeMapImage(cells, "mixed_" + std::to_string(sheet.width));
    }
}

} // namespace
} // namespace plandrax
