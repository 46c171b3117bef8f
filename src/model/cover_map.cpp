// The coverage map's cells: their allocation in large pages, reading and clearing.
#include "model/cover_map.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace plandrax {

namespace {

// Large pages: a trace steps across strips some 40 kB apart, which with small pages costs
// a translation miss at every few cells.
constexpr size_t largePage = size_t(2) << 20;
// Strip heights are whole cache lines of stripWidth cells per row.
constexpr int32_t rowsPerLine = 64 / (CoverMap::stripWidth * sizeof(uint16_t));

} // namespace

void CoverMap::Cells::Free::operator()(uint16_t* cells) const {
    std::free(cells);
}

void CoverMap::Cells::reserve(size_t count) {
    if (count <= size_ && data_) {
        return;
    }
    const size_t bytes = (count * sizeof(uint16_t) + largePage - 1) / largePage * largePage;
    data_.reset(); // the old cells go before the new ones come
    size_ = 0;
    void* memory = std::aligned_alloc(largePage, std::max(bytes, largePage));
    if (!memory) {
        throw std::bad_alloc();
    }
    ::madvise(memory, bytes, MADV_HUGEPAGE);
    data_.reset(static_cast<uint16_t*>(memory));
    size_ = count;
}

void CoverMap::endBuild() {
    building_.store(false, std::memory_order_release);
    building_.notify_all();
}

uint16_t CoverMap::at(int32_t x, int32_t y) const {
    waitBuilt();
    if (!cells || !insideSheet(x, y)) {
        return CoverEmpty;
    }
    return cells[cellIndex(x, y)];
}

void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight) {
    map.sheetWidth = std::clamp(sheetWidth, 0, CoverMapSide);
    map.sheetHeight = std::clamp(sheetHeight, 0, CoverMapSide);
    const auto strips = size_t((map.sheetWidth + CoverMap::stripWidth - 1) / CoverMap::stripWidth);
    const auto rows = size_t((map.sheetHeight + rowsPerLine - 1) / rowsPerLine * rowsPerLine);
    map.stripCells_ = rows * CoverMap::stripWidth;
    const size_t count = std::max<size_t>(strips * map.stripCells_, 1);
    map.cells.reserve(count);
    std::memset(map.cells.get(), 0xFF, count * sizeof(uint16_t)); // 0xFFFF cells
    if (map.insideSheet(0, 0)) {
        map.cell(0, 0) = CoverKeyPoint;
    }
}

} // namespace plandrax
