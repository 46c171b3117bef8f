// Tests of the cell trail: cells read back as pushed, from any mark, also after a truncation.
#include "display/cell_trail.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace plandrax {
namespace {

std::vector<Point> cellsFrom(const CellTrail& trail, size_t from) {
    std::vector<Point> cells;
    trail.forEachFrom(from, [&](Point cell) { cells.push_back(cell); });
    return cells;
}

// Steps to every neighbour, jumps, the edges of the coordinates' range, and a first cell
// that is a neighbour of (0, 0), the trail's starting point.
const std::vector<Point> cells{{1, 1},       {0, 0},    {1, 0},     {2, 1},       {2, 2},
                               {1, 3},       {0, 3},    {0, 2},     {5939, 4199}, {5938, 4198},
                               {5940, 4200}, {7, 4199}, {65535, 0}, {65534, 1},   {3, 2}};

// Marks before some cells; the others are stored as steps where they can be.
const std::vector<size_t> marked{0, 1, 5, 9, 12};

TEST(CellTrailTest, ReadsBackTheCellsFromEveryMark) {
    CellTrail trail;
    std::vector<size_t> marks;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (std::ranges::find(marked, i) != marked.end()) {
            marks.push_back(trail.mark());
        }
        trail.push(cells[i]);
    }
    for (size_t m = 0; m < marked.size(); ++m) {
        EXPECT_EQ(cellsFrom(trail, marks[m]),
                  std::vector(cells.begin() + ptrdiff_t(marked[m]), cells.end()))
            << "from cell " << marked[m];
    }
}

TEST(CellTrailTest, TruncatedAtAMarkTakesNewCellsAfterTheKeptOnes) {
    for (size_t kept = 0; kept <= cells.size(); ++kept) {
        CellTrail trail;
        size_t cut = trail.mark();
        for (size_t i = 0; i <= cells.size(); ++i) {
            if (i == kept) {
                cut = trail.mark();
            }
            if (i < cells.size()) {
                trail.push(cells[i]);
            }
        }
        trail.truncate(cut);
        trail.push({2, 3}); // a neighbour of the last cell pushed before
        trail.push({3, 3});
        std::vector<Point> expected(cells.begin(), cells.begin() + ptrdiff_t(kept));
        expected.push_back({2, 3});
        expected.push_back({3, 3});
        EXPECT_EQ(cellsFrom(trail, 0), expected) << "kept " << kept;
    }
}

} // namespace
} // namespace plandrax
