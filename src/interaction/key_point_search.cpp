// The pointer's reach and the search for the key point nearest the pointer.
#include "interaction/key_point_search.h"

#include <algorithm>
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
    if (n < 1) {
        return std::nullopt;
    }
    for (const int32_t entry : nearOrder().first(size_t(n))) {
        if (entry < 0) {
            break;
        }
        const int32_t cx = x + entry / windowSide - half;
        const int32_t cy = y + entry % windowSide - half;
        if (cx < 0 || cy < 0 || cx >= CoverMapSide || cy >= CoverMapSide) {
            continue;
        }
        if (isKeyPointCell(map.at(cx, cy))) {
            return Point{cx, cy};
        }
    }
    return std::nullopt;
}

} // namespace plandrax
