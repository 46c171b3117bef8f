// The figures of a DXF drawing from another program, before they are fitted to the sheet.
#pragma once

#include "model/figure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace plandrax {

struct DxfPoint {
    double x = 0.0;
    double y = 0.0;
};

// One figure at full size in sheet units (millimetres × 10, y up), or a curve that the figure
// record cannot hold: then `chain` holds its points densely, and the fit thins them to the line
// segments that follow the curve within the sheet's tolerance. A chain's figure is a LINE that
// carries the line type and width of its segments.
struct DxfShape {
    Figure figure;
    std::vector<DxfPoint> chain;
    int32_t group = 0; // 1 + the index of the insert the shape belongs to; 0 for none
};

// Sheet units at full size as the figure record holds them: rounded, and kept within ±1e9.
inline int32_t sheetUnits(double v) {
    constexpr double Limit = 1e9;
    return static_cast<int32_t>(
        std::llround(std::clamp(std::isfinite(v) ? v : 0.0, -Limit, Limit)));
}

} // namespace plandrax
