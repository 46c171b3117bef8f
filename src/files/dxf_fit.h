// Fitting the figures of a DXF drawing to the sheet: scale ladder, placement and scaling.
#pragma once

#include "files/dxf_header.h"
#include "files/dxf_shape.h"

#include <cstdint>
#include <vector>

namespace plandrax {

// True when the limits, in millimetres, do not fit the sheet (sheet units) at 1:1.
bool dxfNeedsFit(const DxfLimits& limits, int32_t sheetWidth, int32_t sheetHeight);

// The first scale of the ladder 2, 5, 10, 50, 100, 125, 200, 500 at which a drawing of w × h
// millimetres fits the sheet; 1000 when none does.
int32_t dxfFitScale(int64_t w, int64_t h, int32_t sheetWidth, int32_t sheetHeight);

// The figures of a DXF drawing as they go on the sheet.
struct DxfFitResult {
    int32_t scaleDenominator = 1;
    std::vector<Figure> figures;
    std::vector<int32_t> groups; // per figure: 1 + the index of its insert, 0 for none
    int32_t dropped = 0;         // figures that became too small
};

// Fits the shapes to the sheet. Limits that do not fit the sheet (`limitsGiven`) take the
// ladder's scale by the extents of every figure, moved to the sheet origin. Otherwise figures
// that lie on the sheet stay as they are; figures that do not are centred on it, scaled down by
// the ladder's scale where they are larger. Figures that degenerate are dropped, chains become
// their line segments.
DxfFitResult fitDxfShapes(const std::vector<DxfShape>& shapes, const DxfLimits& limits,
                          bool limitsGiven, int32_t sheetWidth, int32_t sheetHeight);

} // namespace plandrax
