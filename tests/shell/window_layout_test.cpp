// Tests of the drawing windows' layout rules: staying maximised, tiling and numbered lists.
#include "shell/window_layout.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Checks the rules for arranging drawing windows, as plain calculations without a real window. A
// small state remembers whether windows are kept maximised, and free functions compute the tiles,
// the menu labels and the captions. Indexes passed in start at 0, while the numbers shown start at
// 1.
TEST(WindowLayout, MaximisedUntilArrangedAndAgainWhenOneIsMaximised) {
    WindowLayoutState state;
    EXPECT_TRUE(state.maximised());
    state.arranged();
    EXPECT_FALSE(state.maximised());
    state.windowMaximised();
    EXPECT_TRUE(state.maximised());
}

TEST(WindowLayout, TilesInEqualStripsTheLastTakingTheRest) {
    using R = WindowRect;
    EXPECT_EQ(tileWindows(2, 1000, 700, TileDirection::SideBySide),
              (std::vector<R>{{0, 0, 500, 700}, {500, 0, 500, 700}}));
    // A rectangle is left, top, width and height. 1000 / 3 gives strips of 333, and the last
    // starts at 666 and takes the remaining 334, so no gap stays at the edge.
    EXPECT_EQ(tileWindows(3, 1000, 700, TileDirection::SideBySide),
              (std::vector<R>{{0, 0, 333, 700}, {333, 0, 333, 700}, {666, 0, 334, 700}}));
    EXPECT_EQ(tileWindows(3, 1000, 700, TileDirection::Stacked),
              (std::vector<R>{{0, 0, 1000, 233}, {0, 233, 1000, 233}, {0, 466, 1000, 234}}));
    EXPECT_EQ(tileWindows(1, 1000, 700, TileDirection::Stacked),
              (std::vector<R>{{0, 0, 1000, 700}}));
    EXPECT_TRUE(tileWindows(0, 1000, 700, TileDirection::Stacked).empty());
}

TEST(WindowLayout, NumberedLabelsWithMnemonicsForTheFirstNine) {
    EXPECT_EQ(numberedMenuLabel(0, "a.plc"), "&1 a.plc");
    EXPECT_EQ(numberedMenuLabel(8, "無題3"), "&9 無題3");
    // A mnemonic is a single key, so from the tenth entry on the number stands without the
    // ampersand.
    EXPECT_EQ(numberedMenuLabel(9, "j.plc"), "10 j.plc");
}

TEST(WindowLayout, WindowsOfOneDrawingAreNumberedInTheirCaptions) {
    // The number appears only when the drawing has more than one window.
    EXPECT_EQ(drawingWindowCaption("a.plc", 0, 1), "a.plc");
    EXPECT_EQ(drawingWindowCaption("a.plc", 0, 2), "a.plc:1");
    EXPECT_EQ(drawingWindowCaption("無題1", 1, 2), "無題1:2");
    EXPECT_EQ(drawingWindowCaption("a.plc", 10, 11), "a.plc:11");
}

} // namespace
} // namespace plandrax
