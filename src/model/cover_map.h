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

// Memory for `count` elements of T in large pages, their values undefined; pages never
// touched take no memory.
template <typename T> class LargePageArray {
public:
    T* get() const { return data_.get(); }
    explicit operator bool() const { return bool(data_); }
    T& operator[](size_t i) const { return data_[i]; }
    // At least `count` elements; earlier values are lost when it grows.
    void reserve(size_t count) {
        if (count <= size_ && data_) {
            return;
        }
        data_.reset(); // the old memory goes before the new comes
        size_ = 0;
        data_.reset(static_cast<T*>(allocateLargePages(count * sizeof(T))));
        size_ = count;
    }

private:
    struct Free {
        void operator()(T* data) const { freeLargePages(data); }
    };
    std::unique_ptr<T[], Free> data_;
    size_t size_ = 0;

    static void* allocateLargePages(size_t bytes);
    static void freeLargePages(void* data);
};

// The raster over the current sheet. The cells lie in blocks of 4 x 8 neighbouring cells, one
// cache line each, so that a trace in any direction moves to a new line only every 4 to 8
// cells. A block takes memory at its first write; until then all its cells are empty. One
// rebuild of a full A2 drawing of small figures writes less than half of the blocks. A block
// stays taken when a rewind empties its cells again, so edits that rebuild from a figure on
// take more; a clear gives every block back (the memory stays with the map for the next).
struct CoverMap {
    // The sheet of the last clear: there are cells only inside it.
    int32_t sheetWidth = 0;
    int32_t sheetHeight = 0;

    static constexpr int32_t blockWidth = 4;
    static constexpr int32_t blockHeight = 8;
    static constexpr size_t blockCells = size_t(blockWidth * blockHeight);

    // The cell at (x, y); CoverEmpty outside the sheet or before the first clear. Waits for a
    // rebuild that is still running.
    uint16_t at(int32_t x, int32_t y) const;
    bool insideSheet(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < sheetWidth && y < sheetHeight;
    }
    // Whether a clear succeeded once, and so the map has a sheet's blocks.
    bool hasCells() const { return directory_ && cells_; }

    // The rest is for (x, y) inside the sheet only, without waiting.
    // The cell's value.
    uint16_t read(int32_t x, int32_t y) const {
        const uint32_t block = directory_[blockOf(x, y)];
        return block == noBlock ? CoverEmpty : cells_[size_t(block) * blockCells + offsetOf(x, y)];
    }
    // The cell to write; its block is laid out at the first call.
    uint16_t& cell(int32_t x, int32_t y) {
        uint32_t& block = directory_[blockOf(x, y)];
        if (block == noBlock) {
            block = newBlock();
        }
        return cells_[size_t(block) * blockCells + offsetOf(x, y)];
    }
    // The blockWidth cells of row y from column x - x % blockWidth on; null when their block
    // was never written (they are all empty).
    const uint16_t* row(int32_t x, int32_t y) const {
        const uint32_t block = directory_[blockOf(x, y)];
        return block == noBlock
                   ? nullptr
                   : &cells_[size_t(block) * blockCells + offsetOf(x - x % blockWidth, y)];
    }

    // A rebuild writes the cells (and the tiny flags) on a worker between beginBuild() and
    // endBuild(); readers of either wait for its end.
    void beginBuild() { building_.store(true, std::memory_order_release); }
    void endBuild();
    void waitBuilt() const { building_.wait(true, std::memory_order_acquire); }

private:
    static constexpr uint32_t noBlock = 0xFFFFFFFF;
    std::atomic<bool> building_{false};
    // Per block of the sheet, row by row of blocks: where its cells lie, or noBlock.
    LargePageArray<uint32_t> directory_;
    LargePageArray<uint16_t> cells_; // the blocks in the order of their first write
    size_t blockColumns_ = 0;        // blocks in a row
    uint32_t blocksUsed_ = 0;

    size_t blockOf(int32_t x, int32_t y) const {
        return size_t(uint32_t(y) / blockHeight) * blockColumns_ + uint32_t(x) / blockWidth;
    }
    static size_t offsetOf(int32_t x, int32_t y) {
        return size_t(uint32_t(y) % blockHeight * blockWidth + uint32_t(x) % blockWidth);
    }
    uint32_t newBlock();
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

// Lays the blocks out for the sheet, empties every cell and makes cell (0, 0) a key point. The
// first call, and one for a larger sheet, allocates the memory the blocks may take.
void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight);

} // namespace plandrax
