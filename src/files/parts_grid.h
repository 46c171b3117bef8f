// The geometry of the parts browser's grid of thumbnails, in client pixels.
#pragma once

#include "platform/point.h"

#include <cstdint>

namespace plandrax {

// Cells are 100 x 80 pixels with 20 between them; the first column starts right of the tree.
struct PartsGrid {
    static constexpr int32_t CellWidth = 100;
    static constexpr int32_t CellHeight = 80;
    static constexpr int32_t ColumnPitch = 120;
    static constexpr int32_t RowPitch = 100;
    static constexpr int32_t Left = 300;
    static constexpr int32_t TopMargin = 12;

    int32_t clientWidth = 0;
    int32_t clientHeight = 0;

    int32_t columns() const;
    int32_t rows() const;
    int32_t cellsShown() const { return columns() * rows(); }

    // Corners of the cell shown at `index` (0 for the top-left cell, row by row), with y up
    // from the client's bottom edge: top-left and bottom-right.
    Point cellTopLeft(int32_t index) const;
    Point cellBottomRight(int32_t index) const;
    Point cellCentre(int32_t index) const;

    // The index of the cell under a client pixel (x right, y down from the top edge); a pixel
    // beside or below the grid takes the nearest column and row.
    int32_t cellAt(int32_t x, int32_t yDown) const;
};

} // namespace plandrax
