// The walk of the coverage map that extends a line to the next figure.
#include "interaction/extend_to_figure.h"

#include "model/wide_int.h"

#include <cstdlib>

namespace plandrax {
namespace {

bool onMap(int64_t v) {
    return v >= 0 && v < CoverMapSide;
}

// The walk along the major coordinate `run`: from b one step away from a at a time while
// run < limit (upward) or run > 0 (downward). `cellAt` gives the cell at a run: its point when
// it holds something, (-1, -1) when empty, nothing when the other coordinate left the map.
template <typename Cell>
std::optional<Point> walk(int64_t from, bool upward, int64_t limit, Cell cellAt) {
    int64_t start = upward ? from + 1 : from - 1;
    // Runs off the map are empty cells: they are passed at once, unless the other coordinate
    // leaves the map on the way (it changes monotonically, so both ends of the stretch tell).
    const int64_t firstOnMap = upward ? 0 : CoverMapSide - 1;
    if (upward ? start < firstOnMap : start > firstOnMap) {
        if (!cellAt(start) || !cellAt(upward ? firstOnMap - 1 : firstOnMap + 1)) {
            return std::nullopt;
        }
        start = firstOnMap;
    }
    for (int64_t run = start; upward ? run < limit : run > 0; run += upward ? 1 : -1) {
        const std::optional<Point> cell = cellAt(run);
        if (!cell) {
            return std::nullopt;
        }
        if (cell->x >= 0) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Point> extendToFigure(const CoverMap& map, int32_t sheetWidth, int32_t sheetHeight,
                                    Point a, Point b) {
    if (a == b) {
        return std::nullopt;
    }
    const int64_t dx = int64_t(b.x) - a.x;
    const int64_t dy = int64_t(b.y) - a.y;
    // The cell at (x, y) when it holds something, (-1, -1) when empty, nothing off the map.
    const auto probe = [&map](int64_t x, int64_t y, bool xMajor) -> std::optional<Point> {
        if (!onMap(xMajor ? y : x)) {
            return std::nullopt;
        }
        if (!onMap(x) || !onMap(y) || map.at(int32_t(x), int32_t(y)) == CoverEmpty) {
            return Point{-1, -1};
        }
        return Point{int32_t(x), int32_t(y)};
    };
    if (std::abs(dy) < std::abs(dx)) {
        return walk(b.x, a.x < b.x, sheetWidth, [&](int64_t x) {
            return probe(x, int64_t(a.y + WideInt(x - a.x) * dy / dx), true);
        });
    }
    return walk(b.y, a.y < b.y, sheetHeight, [&](int64_t y) {
        return probe(int64_t(a.x + WideInt(y - a.y) * dx / dy), y, false);
    });
}

} // namespace plandrax
