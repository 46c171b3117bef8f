// A position or vector in sheet units (0.1 mm at print size, y up).
#pragma once

#include <cstdint>

namespace plandrax {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

} // namespace plandrax
