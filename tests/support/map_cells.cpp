// The coverage map's cells for checks, and their pictures as PNG files.
#include "tests/support/map_cells.h"

#include "tests/support/test_output.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <zlib.h>

namespace plandrax {
namespace {

using Rgb = std::array<uint8_t, 3>;

// Writes the highest byte first, as PNG stores its integers: 300 is 0x0000012C and becomes the
// bytes 00 00 01 2C. The cast to char keeps just the low eight bits of each shifted value.
void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(char(value >> shift));
    }
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum below also covers the four type
    // letters; a PNG reader rejects a chunk that mixes the two up.
    putBigEndian(out, uint32_t(data.size()));
    const std::string body = type + data;
    out += body;
    putBigEndian(
        out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// An 8-bit RGB PNG of `width` x `height` pixels, the top row first.
template <class PixelOf>
void writePng(const std::filesystem::path& path, int32_t width, int32_t height, PixelOf pixel) {
    std::string rows;
    // Every row takes one byte more than its pixels, for the filter type in front: 2 x 3 pixels
    // need 3 * (2 * 3 + 1) = 21 bytes.
    rows.reserve(size_t(height) * (size_t(width) * 3 + 1));
    for (int32_t y = 0; y < height; ++y) {
        rows.push_back(0); // no filter
        for (int32_t x = 0; x < width; ++x) {
            const Rgb rgb = pixel(x, y);
            rows.append(reinterpret_cast<const char*>(rgb.data()), rgb.size());
        }
    }
    // The bound is the worst case for the packed size. compress2 replaces it with the size really
    // used, and the resize then cuts the unused tail, which would otherwise end up in the IDAT
    // chunk.
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(rows.data()), uLong(rows.size()), 6);
    packed.resize(packedSize);
    std::string header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    // The braces build the string from five separate chars, so its zero bytes count; a string
    // literal would end at the first of them.
    header += std::string{8, 2, 0, 0, 0}; // 8 bits, RGB, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    std::ofstream(path, std::ios::binary) << png;
}

Rgb cellColour(uint16_t cell) {
    if (cell == CoverEmpty) {
        return {255, 255, 255};
    }
    if ((cell & CoverKeyPoint) != 0) {
        return {0, 0, 0};
    }
    // Each channel stays within 40 to 219, so an outline never looks like an empty cell or a key
    // point. Slot 3 gives 40 + 201 % 180 = 61, 40 + 453 % 180 = 133 and 40 + 87 = 127.
    const uint32_t slot = cell & CoverSlotBits;
    return {uint8_t(40 + slot * 67 % 180), uint8_t(40 + slot * 151 % 180),
            uint8_t(40 + slot * 29 % 180)};
}

// The sheet's bottom row at the bottom of the picture, as the view shows it.
int32_t sheetY(const MapCells& map, int32_t pictureY) {
    return map.height - 1 - pictureY;
}

} // namespace

MapCells sheetCells(const CoverMap& map, int32_t width, int32_t height) {
    MapCells cells{width, height,
                   std::vector<uint16_t>(size_t(width) * size_t(height), CoverEmpty)};
    // The cells are read only once the map's building has finished.
    map.waitBuilt();
    // A map without cells gives width 0, so the loop below never runs and the result stays empty,
    // as do cells beyond the map's own sheet.
    const int32_t inWidth = std::min(width, map.hasCells() ? map.sheetWidth : 0);
    const int32_t inHeight = std::min(height, map.sheetHeight);
    // A row of a block at a time; the blocks never written stay empty.
    for (int32_t x0 = 0; x0 < inWidth; x0 += CoverMap::blockWidth) {
        const int32_t columns = std::min(CoverMap::blockWidth, inWidth - x0);
        // Starts at column x0 of the bottom row and moves on by the full result width, as the
        // cells lie row by row.
        uint16_t* row = cells.cells.data() + x0;
        for (int32_t y = 0; y < inHeight; ++y, row += width) {
            if (const uint16_t* from = map.row(x0, y)) {
                std::copy(from, from + columns, row);
            }
        }
    }
    return cells;
}

// Takes in a whole 16-bit cell per step and wraps modulo 2^64; another reading order would change
// the hashes.
uint64_t cellHash(const MapCells& map) {
    uint64_t hash = 14695981039346656037u;
    for (int32_t x = 0; x < map.width; ++x) {
        for (int32_t y = 0; y < map.height; ++y) {
            hash = (hash ^ map.at(x, y)) * 1099511628211u;
        }
    }
    return hash;
}

std::string writeMapImage(const MapCells& map, const std::string& name) {
    const std::filesystem::path path = testOutputPath(name + ".png");
    writePng(path, map.width, map.height,
             [&](int32_t x, int32_t y) { return cellColour(map.at(x, sheetY(map, y))); });
    return "the map: " + path.string();
}

::testing::AssertionResult sameMap(const MapCells& expected, const MapCells& actual,
                                   const std::string& name) {
    if (expected == actual) {
        return ::testing::AssertionSuccess();
    }
    // Compared first because the count and the picture below use one index for both maps.
    if (expected.width != actual.width || expected.height != actual.height) {
        return ::testing::AssertionFailure()
               << name << ": a map of " << actual.width << " x " << actual.height
               << " cells instead of " << expected.width << " x " << expected.height;
    }
    size_t differing = 0;
    for (size_t i = 0; i < expected.cells.size(); ++i) {
        differing += expected.cells[i] != actual.cells[i] ? 1 : 0;
    }
    const std::filesystem::path diff = testOutputPath(name + "_diff.png");
    writePng(diff, expected.width, expected.height, [&](int32_t x, int32_t y) -> Rgb {
        const uint16_t want = expected.at(x, sheetY(expected, y));
        if (want != actual.at(x, sheetY(actual, y))) {
            return {255, 0, 0};
        }
        return want == CoverEmpty ? Rgb{255, 255, 255} : Rgb{190, 190, 190};
    });
    return ::testing::AssertionFailure()
           << name << ": " << differing << " cells differ; expected "
           << writeMapImage(expected, name + "_expected") << "; actual "
           << writeMapImage(actual, name + "_actual") << "; the difference: " << diff.string();
}

} // namespace plandrax
