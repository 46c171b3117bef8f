// The pointer's reach and the search for the key point nearest the pointer.
#include "interaction/key_point_search.h"

#include <algorithm>
#include <array>
#include <vector>

namespace plandrax {

bool keyPointActive(const ProgramState& program) {
    return program.Settings[SetKeyPointActive] != 0;
}

void setKeyPointActive(ProgramState& program, bool active) {
    program.Settings[SetKeyPointActive] = active ? 1 : 0;
}

namespace {

constexpr int32_t windowSide = 200;
constexpr int32_t half = windowSide / 2;
// At most this many cells are searched, about a disc of radius 32.
constexpr int32_t searchLimit = 3200;

int32_t distanceOf(int32_t entry) {
    const int32_t dx = entry / windowSide - half;
    const int32_t dy = entry % windowSide - half;
    return dx * dx + dy * dy;
}

std::vector<int32_t> buildNearOrder() {
    std::vector<int32_t> order;
    for (int32_t entry = 0; entry < windowSide * windowSide; ++entry) {
        if (distanceOf(entry) < half * half) {
            order.push_back(entry);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](int32_t a, int32_t b) { return distanceOf(a) < distanceOf(b); });
    order.push_back(-1);
    return order;
}

// The cells the search may read lie within this distance on each axis.
constexpr int32_t searchRadius = 32;
constexpr int32_t rankSide = 2 * searchRadius + 1;
constexpr int32_t unreached = searchLimit;

// The place of each offset (dx, dy) in nearOrder, for the offsets among its first
// searchLimit entries; `unreached` for the others.
const std::array<int32_t, rankSide * rankSide>& nearRanks() {
    static const auto ranks = [] {
        std::array<int32_t, rankSide * rankSide> r;
        r.fill(unreached);
        const auto order = nearOrder().first(searchLimit);
        for (size_t i = 0; i < order.size(); ++i) {
            const int32_t dx = order[i] / windowSide - half;
            const int32_t dy = order[i] % windowSide - half;
            r[size_t((dx + searchRadius) * rankSide + dy + searchRadius)] = int32_t(i);
        }
        return r;
    }();
    return ranks;
}

bool isKeyPointCell(uint16_t cell) {
    return cell != CoverEmpty && cell >= CoverKeyPoint;
}

} // namespace

std::span<const int32_t> nearOrder() {
    static const std::vector<int32_t> order = buildNearOrder();
    return order;
}

int32_t pointerReach(int32_t zoom, int32_t originX, int32_t px) {
    const auto sheetX = [&](int32_t column) { return column * zoom / 100 + originX; };
    return sheetX(px + 20) - sheetX(px);
}

std::optional<Point> findKeyPoint(const CoverMap& map, int32_t x, int32_t y, int32_t span) {
    const int32_t n = int32_t(std::min<int64_t>(int64_t(span) * span, searchLimit));
    map.waitBuilt();
    if (n < 1 || !map.hasCells()) {
        return std::nullopt;
    }
    // The key point met first in nearOrder is the one of the lowest rank: the square around the
    // pointer is read in the map's own order, row by row through each column of blocks.
    const auto& ranks = nearRanks();
    const int32_t x0 = std::max(x - searchRadius, 0);
    const int32_t x1 = std::min(x + searchRadius, map.sheetWidth - 1); // no cells beyond the sheet
    const int32_t y0 = std::max(y - searchRadius, 0);
    const int32_t y1 = std::min(y + searchRadius, map.sheetHeight - 1);
    constexpr int32_t width = CoverMap::blockWidth;
    int32_t best = n;
    Point found;
    for (int32_t sx = x0 - x0 % width; sx <= x1; sx += width) {
        for (int32_t cy = y0; cy <= y1; ++cy) {
            const uint16_t* row = map.row(sx, cy);
            if (!row) {
                cy += CoverMap::blockHeight - 1 - cy % CoverMap::blockHeight; // an empty block
                continue;
            }
            for (int32_t k = 0; k < width; ++k) {
                const int32_t cx = sx + k;
                if (!isKeyPointCell(row[k]) || cx < x0 || cx > x1) {
                    continue;
                }
                const int32_t rank =
                    ranks[size_t((cx - x + searchRadius) * rankSide + cy - y + searchRadius)];
                if (rank < best) {
                    best = rank;
                    found = {cx, cy};
                }
            }
        }
    }
    if (best == n) {
        return std::nullopt;
    }
    return found;
}

} // namespace plandrax
