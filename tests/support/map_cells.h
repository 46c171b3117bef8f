// The coverage map's cells over a sheet, for checks that compare maps or hash them, and the
// pictures that a failing check writes into the test's output folder.
#pragma once

#include "model/cover_map.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plandrax {

struct MapCells {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> cells; // row by row

    uint16_t at(int32_t x, int32_t y) const { return cells[size_t(y) * size_t(width) + size_t(x)]; }
    bool operator==(const MapCells&) const = default;
};

// The cells of `map` over a sheet of `width` x `height`.
MapCells sheetCells(const CoverMap& map, int32_t width, int32_t height);

// An FNV-1a hash of the cells, read column by column.
uint64_t cellHash(const MapCells& map);

// Writes the map as a PNG image into the test's output folder: empty cells white, key points
// black, outlines in a colour of their slot. Returns a note that names the file.
std::string writeMapImage(const MapCells& map, const std::string& name);

// Equal maps; else the failure names the images of both and of their difference (the cells that
// differ in red over the expected map in grey).
::testing::AssertionResult sameMap(const MapCells& expected, const MapCells& actual,
                                   const std::string& name);

} // namespace plandrax
