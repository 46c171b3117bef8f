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

// The raster over the current sheet. The cells are allocated by the first clear, for the sheet
// (about 50 MB for A2, 12.5 MB for A4), and again by a clear for a larger sheet.
struct CoverMap {
    // Cells in large pages with their count.
    class Cells {
    public:
        uint16_t* get() const { return data_.get(); }
        explicit operator bool() const { return bool(data_); }
        uint16_t& operator[](size_t i) const { return data_[i]; }
        size_t size() const { return size_; }
        // At least `count` cells, their values undefined.
        void reserve(size_t count);

    private:
        struct Free {
            void operator()(uint16_t* cells) const;
        };
        std::unique_ptr<uint16_t[], Free> data_;
        size_t size_ = 0;
    };
    Cells cells; // read through at() or cell(), see cellIndex
    // The sheet of the last clear: there are cells only inside it.
    int32_t sheetWidth = 0;
    int32_t sheetHeight = 0;

    // The cell at (x, y); CoverEmpty outside the sheet or before the first clear. Waits for a
    // rebuild that is still running.
    uint16_t at(int32_t x, int32_t y) const;
    bool insideSheet(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < sheetWidth && y < sheetHeight;
    }
    uint16_t& cell(int32_t x, int32_t y) { return cells[cellIndex(x, y)]; }

    // The cells lie in strips of `stripWidth` columns, each strip row by row over the sheet's
    // height, so that one cache line holds a block of 4 x 8 neighbouring cells: a trace in any
    // direction then moves to a new line only every 4 to 8 cells. Strips hold whole cache
    // lines. Only for (x, y) inside the sheet.
    static constexpr int32_t stripWidth = 4;
    size_t cellIndex(int32_t x, int32_t y) const {
        const auto column = uint32_t(x);
        return size_t(column / stripWidth) * stripCells_ + size_t(y) * stripWidth +
               column % stripWidth;
    }

    // A rebuild writes the cells (and the tiny flags) on a worker between beginBuild() and
    // endBuild(); readers of either wait for its end.
    void beginBuild() { building_.store(true, std::memory_order_release); }
    void endBuild();
    void waitBuilt() const { building_.wait(true, std::memory_order_acquire); }

private:
    std::atomic<bool> building_{false};
    size_t stripCells_ = 0; // cells of one strip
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

// Lays the cells out for the sheet, empties every one and makes cell (0, 0) a key point. The
// first call, and one for a larger sheet, allocates the cells.
void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight);

} // namespace plandrax
