// Tests of the key point search: the near order, the reach of 20 pixels and the nearest hit.
#include "interaction/key_point_search.h"

#include <gtest/gtest.h>
#include <random>

namespace plandrax {
namespace {

TEST(KeyPointSearchTest, NearOrderRunsOutwardAndEnds) {
    const auto order = nearOrder();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), -1);
    EXPECT_EQ(order[0], 100 * 200 + 100); // the centre itself
    int32_t last = 0;
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        const int32_t dx = order[i] / 200 - 100;
        const int32_t dy = order[i] % 200 - 100;
        const int32_t d = dx * dx + dy * dy;
        EXPECT_LT(d, 10000);
        EXPECT_GE(d, last);
        last = d;
    }
}

TEST(KeyPointSearchTest, ReachIsTwentyPixelsOfSheet) {
    EXPECT_EQ(pointerReach(100, 0, 0), 20);
    EXPECT_EQ(pointerReach(250, -30, 7), 50);
    EXPECT_EQ(pointerReach(3, 0, 0), 0);
}

class KeyPointMapTest : public ::testing::Test {
protected:
    void SetUp() override { clearCoverMap(map, 2970, 2100); }
    CoverMap map;
};

TEST_F(KeyPointMapTest, FindsTheNearestKeyPointWithinReach) {
    map.cell(1000, 1000) = CoverKeyPoint + 3;
    map.cell(1005, 1000) = CoverKeyPoint;
    map.cell(1002, 1002) = 7; // a stroke, not a key point
    struct Case {
        Point at;
        int32_t span;
        std::optional<Point> found;
    };
    const Case cases[] = {
        {{1003, 1000}, 20, Point{1005, 1000}},
        {{1001, 1001}, 20, Point{1000, 1000}},
        {{1017, 1000}, 20, std::nullopt},      // 400 cells reach about 11 units
        {{1030, 1000}, 60, Point{1005, 1000}}, // at most 3200 cells, about 32 units
        {{1040, 1000}, 60, std::nullopt},
        {{1003, 1000}, 1, std::nullopt}, // a reach of one cell looks at the pointer only
        {{1003, 1000}, 0, std::nullopt}, // zoomed in so far that 20 pixels are no unit
        {{5, 3}, 20, Point{0, 0}},       // the sheet origin is always a key point
        {{-10, -10}, 40, Point{0, 0}},   // cells off the map are skipped
        {{1005, 1000}, 1, Point{1005, 1000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findKeyPoint(map, c.at.x, c.at.y, c.span), c.found) << c.at.x << "," << c.at.y;
    }
}

// The first key point met on the walk through nearOrder, as the search is defined.
std::optional<Point> walkNearOrder(const CoverMap& map, int32_t x, int32_t y, int32_t span) {
    const int32_t n = std::min(span * span, 3200);
    for (const int32_t e : nearOrder().first(size_t(std::max(n, 0)))) {
        const Point c{x + e / 200 - 100, y + e % 200 - 100};
        const uint16_t v = map.at(c.x, c.y);
        if (v != CoverEmpty && v >= CoverKeyPoint) {
            return c;
        }
    }
    return std::nullopt;
}

TEST_F(KeyPointMapTest, FindsWhatTheWalkThroughNearOrderFinds) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int32_t> coordinate(0, 200), offset(-40, 40), span(0, 70);
    for (int i = 0; i < 300; ++i) {
        map.cell(coordinate(random), coordinate(random)) = CoverKeyPoint + uint16_t(i % 5);
    }
    for (int i = 0; i < 2000; ++i) {
        const int32_t x = coordinate(random) + offset(random) / 2;
        const int32_t y = coordinate(random) + offset(random) / 2;
        const int32_t s = span(random);
        EXPECT_EQ(findKeyPoint(map, x, y, s), walkNearOrder(map, x, y, s)) << x << "," << y;
    }
}

} // namespace
} // namespace plandrax
