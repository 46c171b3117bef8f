// The coverage map's cells: their allocation in large pages and blocks, reading and clearing.
#include "model/cover_map.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace plandrax {

namespace {

// Large pages: a trace steps across rows of blocks some kilobytes apart in the directory,
// and over blocks laid out far apart, which with small pages costs translation misses.
constexpr size_t largePage = size_t(2) << 20;

} // namespace

template <typename T> void* LargePageArray<T>::allocateLargePages(size_t bytes) {
    bytes = std::max((bytes + largePage - 1) / largePage * largePage, largePage);
    void* memory = std::aligned_alloc(largePage, bytes);
    if (!memory) {
        throw std::bad_alloc();
    }
    ::madvise(memory, bytes, MADV_HUGEPAGE);
    return memory;
}

template <typename T> void LargePageArray<T>::freeLargePages(void* data) {
    std::free(data);
}

template class LargePageArray<uint16_t>;
template class LargePageArray<uint32_t>;

void CoverMap::endBuild() {
    building_.store(false, std::memory_order_release);
    building_.notify_all();
}

uint32_t CoverMap::newBlock() {
    const uint32_t block = blocksUsed_++;
    std::memset(&cells_[size_t(block) * blockCells], 0xFF, blockCells * sizeof(uint16_t));
    return block;
}

uint16_t CoverMap::at(int32_t x, int32_t y) const {
    waitBuilt();
    if (!hasCells() || !insideSheet(x, y)) {
        return CoverEmpty;
    }
    return read(x, y);
}

void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight) {
    // No sheet until the memory is there and cleared: an allocation that throws leaves a map
    // without cells, which every reader takes as empty.
    map.sheetWidth = 0;
    map.sheetHeight = 0;
    map.blockColumns_ = 0;
    map.blocksUsed_ = 0;
    const int32_t width = std::clamp(sheetWidth, 0, CoverMapSide);
    const int32_t height = std::clamp(sheetHeight, 0, CoverMapSide);
    const auto columns = size_t((width + CoverMap::blockWidth - 1) / CoverMap::blockWidth);
    const auto rows = size_t((height + CoverMap::blockHeight - 1) / CoverMap::blockHeight);
    const size_t blocks = std::max<size_t>(columns * rows, 1);
    map.directory_.reserve(blocks);
    map.cells_.reserve(blocks * CoverMap::blockCells);
    std::memset(map.directory_.get(), 0xFF, blocks * sizeof(uint32_t)); // noBlock everywhere
    map.sheetWidth = width;
    map.sheetHeight = height;
    map.blockColumns_ = columns;
    if (map.insideSheet(0, 0)) {
        map.cell(0, 0) = CoverKeyPoint;
    }
}

} // namespace plandrax
