// Fitting the figures of a DXF drawing to the sheet: scale ladder, shift and scaling.
#pragma once

#include "files/dxf_header.h"

#include <cstdint>
#include <span>
#include <string>

namespace plandrax {

// What a fit did to the figure table.
struct DxfFitResult {
    int32_t scaleDenominator = 1;
    int32_t kept = 0;    // figures left, packed at the start of the table
    int32_t dropped = 0; // figures that became too small
};

// True when the limits, in millimetres, do not fit the sheet (sheet units) at 1:1.
bool dxfNeedsFit(const DxfLimits& limits, int32_t sheetWidth, int32_t sheetHeight);

// The first scale of the ladder 2, 5, 10, 50, 100, 125, 200, 500 at which a drawing of w × h
// millimetres fits the sheet; 1000 when none does.
int32_t dxfFitScale(int64_t w, int64_t h, int32_t sheetWidth, int32_t sheetHeight);

// Fits the figure texts in place: when the limits do not fit the sheet, moves the figures to
// the sheet origin, scales them down by the ladder's scale, drops those that degenerated and
// packs the rest. Without a fit nothing changes and the scale is 1.
DxfFitResult fitDxfTexts(std::span<std::string> texts, const DxfLimits& limits, int32_t sheetWidth,
                         int32_t sheetHeight);

class CPlandraxDoc;

// `fitDxf`: fits the figures just read from a DXF file to the document's sheet, sets its
// scaleDenominator and figureCount, and tells the user how many figures became too small.
DxfFitResult fitDxf(CPlandraxDoc& doc, const DxfLimits& limits);

} // namespace plandrax
