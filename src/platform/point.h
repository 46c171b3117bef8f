// A position or vector in sheet units (0.1 mm at print size, y up).
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plandrax {

// `value` held to the int32 range. Sums and differences of figure points are computed in 64
// bits and saturated, so that points near the 32-bit limits cannot overflow.
constexpr int32_t saturated(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// The point opposite p about centre (2 centre - p), saturated.
inline int32_t mirrored(int32_t centre, int32_t p) {
    return saturated(2 * int64_t(centre) - p);
}

// `value` truncated toward zero and held to the int32 range; NaN gives 0.
inline int32_t saturated(double value) {
    if (!(value == value)) {
        return 0;
    }
    return int32_t(std::clamp(value, double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

// The midpoint of a and b, rounded toward zero as (a + b) / 2 is, without overflowing.
inline int32_t midpoint(int32_t a, int32_t b) {
    return int32_t((int64_t(a) + b) / 2);
}

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point o) const {
        return {saturated(int64_t(x) + o.x), saturated(int64_t(y) + o.y)};
    }
    Point operator-(Point o) const {
        return {saturated(int64_t(x) - o.x), saturated(int64_t(y) - o.y)};
    }
};

} // namespace plandrax
