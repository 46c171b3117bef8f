// The failing map checks leave pictures to look at, named in their messages.
#include "tests/support/map_cells.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace plandrax {
namespace {

MapCells emptyMap() {
    return {3, 2, std::vector<uint16_t>(6, CoverEmpty)};
}

TEST(MapCellsTest, EqualMapsPassAndDifferingOnesNameTheirPictures) {
    MapCells actual = emptyMap();
    EXPECT_TRUE(sameMap(emptyMap(), actual, "same"));
    // In a map 3 cells wide, index 4 is x = 1, y = 1.
    actual.cells[4] = 7;
    const ::testing::AssertionResult result = sameMap(emptyMap(), actual, "one cell");
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("1 cells differ"), std::string::npos) << message;
    // A match ends at a space or semicolon; the space in "one cell" does no harm, as
    // `testOutputPath` turns it into an underscore.
    const std::regex png("/[^ ;]+\\.png");
    int pictures = 0;
    for (auto it = std::sregex_iterator(message.begin(), message.end(), png);
         it != std::sregex_iterator(); ++it, ++pictures) {
        EXPECT_TRUE(std::filesystem::is_regular_file(it->str())) << it->str();
    }
    EXPECT_EQ(pictures, 3) << message;
    // Both maps hold six empty cells, so only the comparison of width and height can tell them
    // apart.
    EXPECT_FALSE(sameMap(emptyMap(), {2, 3, std::vector<uint16_t>(6, CoverEmpty)}, "shape"));
}

} // namespace
} // namespace plandrax
