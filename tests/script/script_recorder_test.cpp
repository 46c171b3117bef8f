// Tests of recording a window's actions as a script.
#include "res/command_ids.h"
#include "script/script_recorder.h"
#include "script/script_session.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// The last constructor argument is the starting time. The press at 1000 therefore needs no wait,
// the release at 1250 gives a wait of 250, and the command at 1300 one of 50. Actions at the same
// time follow each other without a wait.
TEST(ScriptRecorderTest, AnswersComeBeforeTheirStatementAndTimePassesAsWaits) {
    const Extent client{1000, 700};
    const Extent sheet{2970, 2100};
    ScriptRecorder recorder(client, fitWholeSheet(sheet, client), sheet, 1000);
    recorder.pointer(PointerAction::Press, {10, 20}, {.shift = true}, 1000);
    recorder.pointer(PointerAction::Release, {12, 20}, {}, 1250);
    recorder.command(CmdClose, 1300);
    // The answer is reported after the command that asked for it but is written before it, because
    // a script has to have the answer ready when the command runs. The wait of 50 still comes
    // before both.
    recorder.answered("answer no");
    recorder.hold(VkControl, true, 1300);
    recorder.wheel(-120, {5, 6}, {.ctrl = true}, 1300);
    recorder.hold(VkControl, false, 1300);
    // This marks the command that follows, which is then written as a choose statement instead of
    // a command statement.
    recorder.chooseNext();
    recorder.command(CmdPlaceLineRight, 1310);
    recorder.key(VkReturn, {}, 1310);
    // Quotes within typed text are written with a backslash before them, so that the statement's
    // closing quote stays recognisable.
    recorder.type("平面図 \"A\"", 1310);
    EXPECT_EQ(recorder.text(), "# Recorded by Plandrax.\n"
                               "window 1000 700\n"
                               "press px 10 20 shift\n"
                               "wait 250\n"
                               "release px 12 20\n"
                               "wait 50\n"
                               "answer no\n"
                               "command 57602\n"
                               "hold ctrl\n"
                               "wheel -120 px 5 6 ctrl\n"
                               "free ctrl\n"
                               "wait 10\n"
                               "choose 32775\n"
                               "key Enter\n"
                               "type \"平面図 \\\"A\\\"\"\n");
}

// A modifier is held while its key or the guide window's lock holds it: the script holds and
// frees it when the two together change.
TEST(ScriptRecorderTest, KeysAndLocksOfAModifierHoldItTogether) {
    const Extent client{1000, 700};
    const Extent sheet{2970, 2100};
    ScriptRecorder recorder(client, fitWholeSheet(sheet, client), sheet, 0);
    // For Shift the lock comes first: it writes the hold, the key's press and release change
    // nothing while the lock lasts, and unlocking writes the free. For Ctrl the key comes first
    // and the lock takes over. Eight calls thus give four statements.
    recorder.lock(VkShift, true, 0);
    recorder.hold(VkShift, true, 0);
    recorder.hold(VkShift, false, 0);
    recorder.lock(VkShift, false, 0);
    recorder.hold(VkControl, true, 0);
    recorder.lock(VkControl, true, 0);
    recorder.hold(VkControl, false, 0);
    recorder.lock(VkControl, false, 0);
    EXPECT_EQ(recorder.text(), "# Recorded by Plandrax.\nwindow 1000 700\n"
                               "hold shift\nfree shift\nhold ctrl\nfree ctrl\n");
}

TEST(ScriptRecorderTest, ScrollBarActionsAreScrollStatements) {
    const Extent client{1000, 700};
    const Extent sheet{2970, 2100};
    const struct {
        bool horizontal;
        ScrollCode code;
        int32_t track;
        const char* statement;
    } cases[] = {
        {true, ScrollCode::LineBack, 0, "scroll horizontal line-back"},
        {false, ScrollCode::LineForward, 0, "scroll vertical line-forward"},
        {true, ScrollCode::PageBack, 0, "scroll horizontal page-back"},
        {false, ScrollCode::PageForward, 0, "scroll vertical page-forward"},
        {true, ScrollCode::ThumbTrack, 420, "scroll horizontal track 420"},
        {false, ScrollCode::ThumbPosition, 0, "scroll vertical position"},
        {true, ScrollCode::EndScroll, 0, "scroll horizontal end"},
    };
    for (const auto& c : cases) {
        // Each case gets a recorder of its own, so its text is the header and exactly one
        // statement. Only the thumb track case carries a number, 420; the final thumb position is
        // written without one.
        ScriptRecorder recorder(client, fitWholeSheet(sheet, client), sheet, 0);
        recorder.scroll(c.horizontal, c.code, c.track, 0);
        EXPECT_EQ(recorder.text(),
                  std::string("# Recorded by Plandrax.\nwindow 1000 700\n") + c.statement + "\n");
    }
}

TEST(ScriptRecorderTest, APlaceOtherThanTheStartFitIsSetFirst) {
    // The place is zoom 250 with origin 10, -20, not the fit of the sheet. The tests above start
    // from fitWholeSheet, and their scripts have no zoom or origin lines.
    ScriptRecorder recorder({1000, 700}, {250, 10, -20}, {2970, 2100}, 0);
    EXPECT_EQ(recorder.text(),
              "# Recorded by Plandrax.\nwindow 1000 700\nzoom 250\norigin 10 -20\n");
}

} // namespace
} // namespace plandrax
