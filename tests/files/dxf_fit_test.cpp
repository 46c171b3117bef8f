// Tests of the DXF fit: the scale ladder, the shift to the sheet origin and the dropped figures.
#include "files/dxf_fit.h"
#include "model/figure_codec.h"
#include "tests/support/document_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace plandrax {
namespace {

constexpr int32_t A4W = 2970; // A4 landscape, sheet units
constexpr int32_t A4H = 2100;

TEST(DxfFit, LimitsDecideWhetherToFit) {
    const struct {
        DxfLimits limits;
        bool fits;
    } cases[] = {
        {{1, 250, 200}, true},  {{1, 420, 297}, false},     {{1, 297, 209}, true},
        {{1, 297, 210}, false}, {{1, 298, 100}, false},     {{2, 200, 100}, false},
        {{0, 420, 297}, true},  {{1, INT32_MAX, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dxfNeedsFit(c.limits, A4W, A4H), !c.fits)
            << c.limits.ltscale << " " << c.limits.limmaxX << " " << c.limits.limmaxY;
    }
}

TEST(DxfFit, ScaleLadder) {
    const struct {
        int64_t w, h;
        int32_t scale;
    } cases[] = {
        {594, 100, 2},      {596, 100, 5},       {1485, 1049, 5},   {1490, 100, 10},
        {2970, 2099, 10},   {2970, 2100, 50},    {10000, 50, 50},   {14850, 100, 50},
        {29700, 100, 100},  {38610, 100, 125},   {38624, 100, 200}, {59400, 100, 200},
        {148500, 100, 500}, {148550, 100, 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dxfFitScale(c.w, c.h, A4W, A4H), c.scale) << c.w << " x " << c.h;
    }
}

DxfShape line(double x1, double y1, double x2, double y2) {
    DxfShape shape;
    Figure& f = shape.figure;
    f.kind = KindLine;
    f.x1 = static_cast<int32_t>(x1 * 10);
    f.y1 = static_cast<int32_t>(y1 * 10);
    f.x2 = static_cast<int32_t>(x2 * 10);
    f.y2 = static_cast<int32_t>(y2 * 10);
    return shape;
}

DxfShape figure(FigureKind kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size) {
    DxfShape shape;
    shape.figure.kind = kind;
    shape.figure.x1 = x1;
    shape.figure.y1 = y1;
    shape.figure.x2 = x2;
    shape.figure.y2 = y2;
    shape.figure.x3 = x2;
    shape.figure.y3 = y2;
    shape.figure.size = size;
    return shape;
}

std::array<int32_t, 4> ends(const Figure& f) {
    return {f.x1, f.y1, f.x2, f.y2};
}

TEST(DxfFit, LimitsThatFitLeaveFiguresOnTheSheetAsRead) {
    const std::vector<DxfShape> shapes{line(10, 20, 30, 40), line(50, 50, 50, 50)};
    const DxfFitResult r = fitDxfShapes(shapes, {1, 250, 200}, true, A4W, A4H);
    EXPECT_EQ(r.scaleDenominator, 1);
    EXPECT_EQ(r.dropped, 0);
    ASSERT_EQ(r.figures.size(), 2u); // no fit, nothing dropped
    EXPECT_EQ(ends(r.figures[0]), (std::array{100, 200, 300, 400}));
}

TEST(DxfFit, TenMetresWideGetsOneToFiftyAndMovesToTheOrigin) {
    const std::vector<DxfShape> shapes{line(-500, 100, 9500, 100), line(9500, 200, 9600, 300)};
    const DxfFitResult r = fitDxfShapes(shapes, {1, 420, 297}, true, A4W, A4H);
    EXPECT_EQ(r.scaleDenominator, 50);
    ASSERT_EQ(r.figures.size(), 2u);
    EXPECT_EQ(ends(r.figures[0]), (std::array{0, 0, 2000, 0}));
    EXPECT_EQ(ends(r.figures[1]), (std::array{2000, 20, 2020, 40}));
}

TEST(DxfFit, FiguresThatBecomeTooSmallAreDroppedAndTheRestKept) {
    DxfShape text = figure(KindText, 700, 2100, 0, 0, 5);
    text.figure.text = "A";
    const std::vector<DxfShape> shapes{
        line(0, 0, 1000, 0),
        line(10, 5, 10.4, 5), // 100 .. 104 units right of xmin: both ends at 10 at 1/10
        figure(KindCircle, 500, 500, 0, 0, 9),
        figure(KindArc, 600, 600, 605, 605, 0),
        figure(KindLwPolyline, 10, 10, 19, 19, 0),
        figure(KindDimension, 30, 30, 35, 35, 0),
        figure(KindCircle, 500, 500, 0, 0, 250),
        text,
        line(2000, 80, 1999, 80), // widens the extents to 2000 mm
    };
    const DxfFitResult r = fitDxfShapes(shapes, {1, 420, 297}, true, A4W, A4H);
    EXPECT_EQ(r.scaleDenominator, 10);
    EXPECT_EQ(r.dropped, 5);
    ASSERT_EQ(r.figures.size(), 4u);
    EXPECT_EQ(r.figures[0].x2, 1000);
    EXPECT_EQ((std::array{int32_t(r.figures[1].kind), r.figures[1].x1, r.figures[1].y1,
                          r.figures[1].size}),
              (std::array{int32_t(KindCircle), 50, 50, 25}));
    EXPECT_EQ((std::array{int32_t(r.figures[2].kind), r.figures[2].x1, r.figures[2].y1,
                          r.figures[2].size}),
              (std::array{int32_t(KindText), 70, 210, 0}));
    EXPECT_EQ(ends(r.figures[3]), (std::array{2000, 80, 1999, 80}));
}

// The extents are those of every point, radius and text box, not only of each figure's first
// point: a fitted drawing stays on the sheet.
TEST(DxfFit, TheExtentsOfEveryPointDecideTheScale) {
    // Point 1 of both spans 400 mm (1/2 would do); the circle reaches 700 mm further.
    const std::vector<DxfShape> shapes{line(0, 0, 400, 0), figure(KindCircle, 4000, 0, 0, 0, 3000)};
    const DxfFitResult r = fitDxfShapes(shapes, {1, 420, 297}, true, A4W, A4H);
    EXPECT_EQ(r.scaleDenominator, 5);
}

// Without limits that call for a fit, figures off the sheet are centred on it: at 1:1 when they
// are small enough, else at the ladder's scale.
TEST(DxfFit, FiguresOffTheSheetAreCentred) {
    const struct {
        std::vector<DxfShape> shapes;
        int32_t scale;
        std::array<int32_t, 4> first;
    } cases[] = {
        {{line(-10, -20, 10, -20)}, 1, {1385, 1050, 1585, 1050}},
        {{line(0, 0, 100, 0), line(0, -7600, 0, -7599)}, 50, {1475, 1810, 1495, 1810}},
    };
    for (const auto& c : cases) {
        const DxfFitResult r = fitDxfShapes(c.shapes, {}, false, A4W, A4H);
        EXPECT_EQ(r.scaleDenominator, c.scale);
        ASSERT_FALSE(r.figures.empty());
        EXPECT_EQ(ends(r.figures[0]), c.first);
    }
}

// A chain becomes the fewest segments that follow it within the tolerance on the sheet.
TEST(DxfFit, ChainsBecomeTheirSegments) {
    DxfShape arc;
    arc.figure.kind = KindLine;
    for (int i = 0; i <= 400; ++i) {
        const double t = i * 3.14159265358979 / 400;
        arc.chain.push_back({1000 + 500 * std::cos(t), 1000 + 500 * std::sin(t)});
    }
    const DxfFitResult r = fitDxfShapes({arc}, {1, 250, 200}, true, A4W, A4H);
    ASSERT_GT(r.figures.size(), 10u);
    EXPECT_LT(r.figures.size(), 80u);
    for (const Figure& f : r.figures) {
        const double mx = (f.x1 + f.x2) / 2.0 - 1000, my = (f.y1 + f.y2) / 2.0 - 1000;
        EXPECT_NEAR(std::hypot(mx, my), 500, 1.0); // 0.1 mm with the rounding to sheet units
        EXPECT_NEAR(std::hypot(f.x1 - 1000.0, f.y1 - 1000.0), 500, 1.0);
    }
    EXPECT_EQ((std::array{r.figures.front().x1, r.figures.back().x2}), (std::array{1500, 500}));
}

} // namespace
} // namespace plandrax
