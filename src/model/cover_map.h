// The coverage map: which figure's outline or key point lies at each 0.1 mm cell of the sheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plandrax {

// The longest side of the largest sheet.
inline constexpr int32_t CoverMapSide = 5940;
inline constexpr uint16_t CoverEmpty = 0xFFFF;
inline constexpr uint16_t CoverKeyPoint = 0x4000; // alone, or + the slot that found a crossing
inline constexpr uint16_t CoverSlotBits = 0x3FFF;

// The raster. The cells (about 70.6 MB) are allocated by the first clear and then kept for
// the life of the document.
struct CoverMap {
    struct FreeCells {
        void operator()(uint16_t* cells) const;
    };
    std::unique_ptr<uint16_t[], FreeCells> cells; // read through at() or cell(), see cellIndex
    // Only cells inside the current sheet are written.
    int32_t sheetWidth = 0;
    int32_t sheetHeight = 0;

    // The cell at (x, y); CoverEmpty outside the map or before the first clear.
    uint16_t at(int32_t x, int32_t y) const;
    bool insideSheet(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < sheetWidth && y < sheetHeight;
    }
    uint16_t& cell(int32_t x, int32_t y) { return cells[cellIndex(x, y)]; }

    // The cells lie in strips of `stripWidth` columns, each strip row by row, so that one
    // cache line holds a block of 4 x 8 neighbouring cells: a trace in any direction then
    // moves to a new line only every 4 to 8 cells. Strips are padded to whole cache lines.
    static constexpr int32_t stripWidth = 4;
    static constexpr int32_t stripRows = 5944;
    static constexpr size_t cellIndex(int32_t x, int32_t y) {
        const auto column = uint32_t(x);
        return size_t(column / stripWidth) * (stripWidth * stripRows) + size_t(y) * stripWidth +
               column % stripWidth;
    }

private:
    int32_t clearedWidth_ = 0;  // extent cleared by the last clear, so a smaller sheet next time
    int32_t clearedHeight_ = 0; // leaves no stale cells of the larger one
    friend void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight);
};

// Empties every cell of the sheet (and of a larger sheet cleared before) and makes cell (0, 0)
// a key point. The first call allocates the cells.
void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight);

} // namespace plandrax
