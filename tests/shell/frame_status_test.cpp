// Tests of the status bar and attribute box refresh from pending values.
#include "model/program_state.h"
#include "res/command_ids.h"
#include "shell/frame_status.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

struct FrameStatusTest : ::testing::Test {
    void SetUp() override {
        setDefaults(program);
        // With -1 no magnification is pending, so a test that wants one shown has to set it
        // itself.
        program.Settings[SetPendingMagnification] = -1;
    }

    ProgramState program;
};

TEST_F(FrameStatusTest, CountsShowFiguresOrSelection) {
    // The count is passed by reference and set to -1 once taken, so a second call has no text to
    // show. While something is selected, its number is shown in place of the figure count.
    int painted = 40;
    EXPECT_EQ(takeFrameStatus(program, painted, 3).countText, "選択数:3");
    EXPECT_EQ(painted, -1);
    EXPECT_FALSE(takeFrameStatus(program, painted, 3).countText.has_value());
    painted = 40;
    EXPECT_EQ(takeFrameStatus(program, painted, 0).countText, "図形数:40");
}

TEST_F(FrameStatusTest, MagnificationIsShownOnce) {
    int painted = -1;
    program.Settings[SetPendingMagnification] = 125;
    EXPECT_EQ(takeFrameStatus(program, painted, 0).zoomText, "表示倍率:125 %");
    EXPECT_EQ(program.Settings[SetPendingMagnification], -1);
    EXPECT_FALSE(takeFrameStatus(program, painted, 0).zoomText.has_value());
}

TEST_F(FrameStatusTest, PendingBoxValuesSelectItemsAndAreCleared) {
    int painted = -1;
    program.Settings[104] = 2;  // line width with no item
    program.Settings[108] = 32; // text height 3.2 mm
    program.Settings[103] = 1;  // alignment left
    // The boxes come in a fixed order of their own, not by slot number: 104, 108, then 103. Text
    // height is in tenths of a millimetre, so 32 reads 3.2 mm.
    const FrameStatusUpdate update = takeFrameStatus(program, painted, 0);
    ASSERT_EQ(update.boxes.size(), 3u);
    EXPECT_EQ(update.boxes[0].box, CmdLineWidthBox);
    EXPECT_EQ(update.boxes[0].text, "線幅***");
    EXPECT_EQ(update.boxes[1].text, "字高3.2mm");
    EXPECT_EQ(update.boxes[2].text, "字基左");
    // Zero means nothing pending. The slots have to be cleared, or the next refresh would set the
    // same boxes again.
    for (int slot = 103; slot <= 108; ++slot) {
        EXPECT_EQ(program.Settings[slot], 0) << slot;
    }
    EXPECT_TRUE(takeFrameStatus(program, painted, 0).boxes.empty());
}

} // namespace
} // namespace plandrax
