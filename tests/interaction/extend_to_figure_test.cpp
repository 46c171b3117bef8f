// Tests of the walk that extends a line to the next figure in the coverage map.
#include "interaction/extend_to_figure.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

class ExtendToFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearCoverMap(map, 2970, 2100);
        map.cell(400, 100) = 3;             // a stroke to the right
        map.cell(100, 400) = CoverKeyPoint; // a key point above
        map.cell(400, 250) = 5;             // on the oblique line's way
    }
    std::optional<Point> extend(Point a, Point b) { return extendToFigure(map, 2970, 2100, a, b); }
    CoverMap map;
};

TEST_F(ExtendToFigureTest, WalksBeyondTheEnd) {
    struct Case {
        Point a, b;
        std::optional<Point> found;
    };
    const Case cases[] = {
        {{100, 100}, {300, 100}, Point{400, 100}},
        {{500, 100}, {401, 100}, Point{400, 100}},
        {{100, 100}, {100, 200}, Point{100, 400}},
        {{100, 100}, {200, 150}, Point{400, 250}},
        {{100, 100}, {100, 100}, std::nullopt},
        {{100, 100}, {100, 50}, std::nullopt},    // the walk down stops short of row 0
        {{300, 120}, {400, 120}, std::nullopt},   // runs off the sheet's right edge
        {{100, 1000}, {200, 1900}, std::nullopt}, // runs off the sheet's top
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extend(c.a, c.b), c.found) << c.b.x << "," << c.b.y;
    }
}

TEST_F(ExtendToFigureTest, StartsOffTheMapOnlyWhenTheLineComesIn) {
    EXPECT_EQ(extend({-2000000000, 100}, {-1000000000, 100}), (Point{400, 100}));
    EXPECT_EQ(extend({-2000000000, 0}, {-1000000000, 5000000}), std::nullopt);
}

} // namespace
} // namespace plandrax
