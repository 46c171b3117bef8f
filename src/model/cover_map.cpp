// The coverage map's cells: their allocation in large pages, reading and clearing.
#include "model/cover_map.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace plandrax {

namespace {

constexpr int32_t stripCount = (CoverMapSide + CoverMap::stripWidth - 1) / CoverMap::stripWidth;
constexpr size_t stripCells = size_t(CoverMap::stripWidth) * CoverMap::stripRows;
constexpr size_t cellCount = stripCount * stripCells;
static_assert(CoverMap::stripRows >= CoverMapSide && stripCells * sizeof(uint16_t) % 64 == 0);

// Large pages: a trace steps across strips 47552 bytes apart, which with small pages costs
// a translation miss at every few cells.
constexpr size_t largePage = size_t(2) << 20;
constexpr size_t cellBytes = (cellCount * sizeof(uint16_t) + largePage - 1) / largePage * largePage;

uint16_t* allocateCells() {
    void* memory = std::aligned_alloc(largePage, cellBytes);
    if (!memory) {
        throw std::bad_alloc();
    }
    ::madvise(memory, cellBytes, MADV_HUGEPAGE);
    // Every cell starts empty, so that cells outside any sheet never read as figures.
    std::memset(memory, 0xFF, cellBytes);
    return static_cast<uint16_t*>(memory);
}

} // namespace

void CoverMap::FreeCells::operator()(uint16_t* cells) const {
    std::free(cells);
}

void CoverMap::endBuild() {
    building_.store(false, std::memory_order_release);
    building_.notify_all();
}

uint16_t CoverMap::at(int32_t x, int32_t y) const {
    waitBuilt();
    if (!cells || x < 0 || y < 0 || x >= CoverMapSide || y >= CoverMapSide) {
        return CoverEmpty;
    }
    return cells[cellIndex(x, y)];
}

void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight) {
    if (!map.cells) {
        map.cells.reset(allocateCells());
    }
    ++map.clears_;
    map.sheetWidth = std::clamp(sheetWidth, 0, CoverMapSide);
    map.sheetHeight = std::clamp(sheetHeight, 0, CoverMapSide);
    const int32_t width = std::max(map.sheetWidth, map.clearedWidth_);
    const int32_t height = std::max(map.sheetHeight, map.clearedHeight_);
    // Whole strips: their cells beyond the sheet are empty already or stale from a larger one.
    const size_t rowBytes = CoverMap::stripWidth * sizeof(uint16_t);
    for (int32_t x = 0; x < width; x += CoverMap::stripWidth) {
        std::memset(&map.cell(x, 0), 0xFF, size_t(height) * rowBytes); // 0xFFFF cells
    }
    map.clearedWidth_ = map.sheetWidth;
    map.clearedHeight_ = map.sheetHeight;
    if (map.insideSheet(0, 0)) {
        map.cell(0, 0) = CoverKeyPoint;
    }
}

} // namespace plandrax
