// The coverage map: which figure's outline or key point lies at each 0.1 mm cell of the sheet.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace plandrax {

// The longest side of the largest sheet.
inline constexpr int32_t CoverMapSide = 5940;
// The cell bits: an empty cell is all ones; else the slot of the outline in CoverSlotBits,
// with CoverKeyPoint set for a key point.
inline constexpr uint16_t CoverEmpty = 0xFFFF;
inline constexpr uint16_t CoverEmptyBit = 0x8000; // set only in empty cells
inline constexpr uint16_t CoverKeyPoint = 0x4000; // alone, or + the slot that found a crossing
inline constexpr uint16_t CoverSlotBits = 0x3FFF;
// One tiny flag per figure slot.
inline constexpr size_t TinyFlagCount = 10000;

// The raster. The cells (about 70.6 MB) are allocated by the first clear and then kept for
// the life of the document.
struct CoverMap {
    struct FreeCells {
        void operator()(uint16_t* cells) const;
    };
    using Cells = std::unique_ptr<uint16_t[], FreeCells>;
    Cells cells; // read through at() or cell(), see cellIndex
    // Only cells inside the current sheet are written.
    int32_t sheetWidth = 0;
    int32_t sheetHeight = 0;

    // The cell at (x, y); CoverEmpty outside the map or before the first clear. Waits for a
    // rebuild that is still running.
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

    // A rebuild writes the cells (and the tiny flags) on a worker between beginBuild() and
    // endBuild(); readers of either wait for its end.
    void beginBuild() { building_.store(true, std::memory_order_release); }
    void endBuild();
    void waitBuilt() const { building_.wait(true, std::memory_order_acquire); }
    // How many clears the map has had: a rebuild that finds another count than it left knows
    // that someone else cleared the cells.
    uint32_t clears() const { return clears_; }

private:
    std::atomic<bool> building_{false};
    uint32_t clears_ = 0;
    int32_t clearedWidth_ = 0;  // extent cleared by the last clear, so a smaller sheet next time
    int32_t clearedHeight_ = 0; // leaves no stale cells of the larger one
    friend void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight);
};

// The tiny-figure flag of every slot (1 for a figure of a few map cells), left by the map's
// rebuild; reading them waits for a rebuild that is still running.
class TinyFlags {
public:
    explicit TinyFlags(const CoverMap& map) : map_(map) {}
    uint8_t& operator[](size_t slot) { return flags()[slot]; }
    uint8_t operator[](size_t slot) const { return flags()[slot]; }
    auto begin() { return flags().begin(); }
    auto end() { return flags().end(); }
    void fill(uint8_t value) { flags().fill(value); }
    // The rebuild's own write, while the map is being built.
    void setWhileBuilding(size_t slot, uint8_t value) { flags_[slot] = value; }

private:
    const CoverMap& map_;
    std::array<uint8_t, TinyFlagCount> flags_{};

    std::array<uint8_t, TinyFlagCount>& flags() {
        map_.waitBuilt();
        return flags_;
    }
    const std::array<uint8_t, TinyFlagCount>& flags() const {
        map_.waitBuilt();
        return flags_;
    }
};

// Empties every cell of the sheet (and of a larger sheet cleared before) and makes cell (0, 0)
// a key point. The first call allocates the cells.
void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight);

} // namespace plandrax
