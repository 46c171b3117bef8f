// The view's keys, the adjust mode, the snap steps and the selection commands.
#include "interaction/keyboard.h"
#include "interaction/placing.h"
#include "interaction/pnksel.h"
#include "interaction/selection_commands.h"
#include "interaction/snap_commands.h"
#include "interaction/view_events.h"
#include "model/figure_codec.h"
#include "res/command_ids.h"
#include "tests/support/document_fixture.h"

#include <cmath>
#include <numbers>

namespace plandrax {
namespace {

// Sends key presses to a view on a document and compares the working selection, which a key
// changes at once, with the stored figure text, which changes on commit. Most cases start from
// placeLine, which leaves a selected line from (1000, 760) to (1200, 760), then call press and
// read doc, the host or the key state. The fixture keeps one KeyboardState across presses, so a
// modifier stays held until onKeyUp or a confirm clears it. Dialogs and timers go through host,
// where a case queues dialog answers beforehand and looks up timers under view id 5.
class KeyboardTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        view = std::make_unique<CPlandraxView>(*doc, host, 5);
        doc->viewState.zoom = 250;
        doc->addView([this] { ++repaints; });
    }

    // A line placed and left selected, as the placing commands leave it.
    int32_t placeLine() {
        placeFigure(*view, PlaceLineRight, {800, 600}, nullptr);
        // Restarts the drag bookkeeping at the line's first point, so that a case does not begin
        // with movement left over from an earlier one.
        doc->pointer.drag.dragAnchor = {doc->working.selection[0].x1, doc->working.selection[0].y1};
        doc->pointer.drag.dragTotal = {0, 0};
        return doc->working.selection[0].slot;
    }

    // Decodes the document's text for the slot, not the working copy, so a difference between the
    // two shows a change that is not committed yet.
    Figure stored(int32_t slot) const {
        Figure f;
        decodeFigure(doc->drawing.figureTexts[size_t(slot)], f);
        return f;
    }

    std::optional<std::string> press(int key) { return onKeyDown(*view, keys, key); }

    std::unique_ptr<CPlandraxView> view;
    KeyboardState keys;
    int repaints = 0;
};

TEST_F(KeyboardTest, RightMovesTheSelectionOneSnapStepAndEnterStoresIt) {
    const int32_t slot = placeLine();
    // Two presses of 20 units each take x1 from 1000 to 1040.
    press(VkRight);
    press(VkRight);
    EXPECT_EQ(doc->working.selection[0].x1, 1040);
    EXPECT_EQ(stored(slot).x1, 1000); // not yet in the document
    // An empty string is a status text that clears the line; it differs from nullopt, which leaves
    // the status as it is.
    EXPECT_EQ(press(VkReturn), std::string());
    EXPECT_EQ(stored(slot).x1, 1040);
    EXPECT_EQ(doc->working.selectionCount, 0);
    EXPECT_EQ(doc->viewState.guideText, ConfirmedGuide);
}

TEST_F(KeyboardTest, ShiftRightMovesOnlyOnceTheDeadZoneIsPassed) {
    placeLine();
    press(VkShift);
    // The first step is swallowed, not saved up: after two presses x1 stands at 1020, not 1040.
    press(VkRight);
    EXPECT_EQ(doc->working.selection[0].x1, 1000);
    press(VkRight);
    EXPECT_EQ(doc->working.selection[0].x1, 1020);
    onKeyUp(keys, VkShift);
    EXPECT_EQ(keys.keyState, 0);
}

TEST_F(KeyboardTest, CtrlAndShiftBitsFollowTheKeysAndConfirmClearsThem) {
    press(VkControl);
    press(VkShift);
    // Shift is bit 4 and Ctrl is bit 8, so both give 12 and letting go of Ctrl leaves 4.
    EXPECT_EQ(keys.keyState, 12);
    onKeyUp(keys, VkControl);
    EXPECT_EQ(keys.keyState, 4);
    EXPECT_EQ(press(VkSpace), std::nullopt); // nothing selected: no status change
    EXPECT_EQ(keys.keyState, 0);
}

TEST_F(KeyboardTest, ArrowsScrollWithoutASelection) {
    view->placeOffset = 40;
    press(VkUp);
    EXPECT_EQ(doc->viewState.originY, 20);
    // A vertical scroll keeps the placing offset, while the horizontal one below resets it to 0.
    EXPECT_EQ(view->placeOffset, 40);
    press(VkLeft);
    EXPECT_EQ(doc->viewState.originX, -20);
    EXPECT_EQ(view->placeOffset, 0);
    press(VkDown);
    press(VkRight);
    EXPECT_EQ((Point{doc->viewState.originX, doc->viewState.originY}), (Point{0, 0}));
    EXPECT_EQ(repaints, 4);
}

TEST_F(KeyboardTest, PageUpAsksWhatToAdjustThenRotatesByOneDegree) {
    placeLine();
    doc->pointer.pivotX = 1000;
    doc->pointer.pivotY = 760;
    // The queued answer stands for the user picking the first choice, which turns on mode 1,
    // rotation.
    host.dialogAnswers.push_back([](DialogRules& rules) {
        EXPECT_EQ(rules.dialogName(), "pnksel");
        return Pnksel::Choices[0].endCode;
    });
    press(VkPageUp);
    EXPECT_EQ(doc->pointer.plusMinusMode, 1);
    EXPECT_EQ(doc->working.selection[0].y2, 760); // the key itself changed nothing
    press(VkPageUp);
    const double a = std::numbers::pi / 180;
    // The pivot is the line's first end, so the second end turns on a radius of 200: x2 is 1000 +
    // round(199.97) = 1200 and y2 is 760 + round(3.49) = 763. Only y2 shows the turn.
    EXPECT_EQ(doc->working.selection[0].x2, 1000 + std::lround(200 * std::cos(a)));
    EXPECT_EQ(doc->working.selection[0].y2, 760 + std::lround(200 * std::sin(a)));
    press(VkReturn);
    EXPECT_EQ(doc->viewState.guideText, std::string(ConfirmedGuide) + AdjustModeEndedGuide);
    EXPECT_EQ(doc->pointer.plusMinusMode, 0);
}

TEST_F(KeyboardTest, CancelInTheAdjustDialogLeavesTheModeUnchanged) {
    placeLine();
    press(VkSubtract); // no answer queued: cancel
    EXPECT_EQ(host.dialogsShown, std::vector<std::string>{"pnksel"});
    EXPECT_EQ(doc->pointer.plusMinusMode, 0);
}

TEST_F(KeyboardTest, TextHeightModeChangesOnlyTheTexts) {
    // In a text, size is the height and lineType holds the width ratio in tenths. The line beside
    // it has the same fields with other meanings, so it must come through both text modes
    // unchanged.
    Figure text;
    text.kind = KindText;
    text.size = 32;
    text.lineType = 8;
    text.text = "A";
    doc->working.selection[0] = line(0, 0, 100, 0);
    doc->working.selection[1] = text;
    doc->working.selectionCount = 2;
    runAdjustModeCommand(*doc, CmdTextHeightByKeys);
    EXPECT_EQ(doc->viewState.guideText, "＋,－,UP,DOWNで文字高さ変更");
    press(VkAdd);
    press(VkPageUp);
    EXPECT_EQ(doc->working.selection[1].size, 34);
    EXPECT_EQ(doc->working.selection[0].size, 10);
    runAdjustModeCommand(*doc, CmdWidthRatioByKeys);
    press(VkPageDown);
    EXPECT_EQ(doc->working.selection[1].lineType, 7);
    EXPECT_EQ(doc->working.selection[0].lineType, 1);
    runAdjustModeCommand(*doc, CmdScaleByKeys);
    doc->pointer.pivotX = doc->pointer.pivotY = 0;
    press(VkPageUp);
    EXPECT_EQ(doc->working.selection[0].x2, 110);
    EXPECT_EQ(doc->working.selection[1].size, 37); // round(34 * 1.1)
}

TEST_F(KeyboardTest, AdjustModeCommandsAskForASelectionFirst) {
    const struct {
        int command;
        const char* guide;
    } cases[] = {
        {CmdRotateByKeys, "＋,－,UP,DOWNで回転\n図形を選択してください。"},
        {CmdScaleByKeys, "＋,－,UP,DOWNで拡大縮小\n図形を選択してください。"},
        {CmdTextHeightByKeys, "＋,－,UP,DOWNで文字高さ変更\n文字を選択してください。"},
        {CmdWidthRatioByKeys, "＋,－,UP,DOWNで文字縦横比変更\n文字を選択してください。"},
    };
    for (const auto& c : cases) {
        runAdjustModeCommand(*doc, c.command);
        EXPECT_EQ(doc->viewState.guideText, c.guide);
        // The mode is set even though nothing is selected. The formula needs the four command ids
        // to be consecutive, in the order of modes 1 to 4.
        EXPECT_EQ(doc->pointer.plusMinusMode, c.command - CmdRotateByKeys + 1);
    }
}

TEST_F(KeyboardTest, UndoWithASelectionDropsItsChangesOnly) {
    placeLine();
    const int32_t second = placeLine();
    press(VkRight); // a change not yet committed
    // With a selection open, this undo discards the uncommitted step to 1040 and keeps the stored
    // 1020; the figure itself goes with the next undo. A slotGroup of 0 is an ungrouped figure and
    // -1 a removed one.
    undoCommand(*view, false);
    EXPECT_EQ(doc->working.selectionCount, 0);
    EXPECT_EQ(doc->drawing.slotGroup[size_t(second)], 0);
    EXPECT_EQ(stored(second).x1, 1020);
    EXPECT_EQ(host.timers.at({5, TimerRepaint}), 100);
    undoCommand(*view, false);
    EXPECT_EQ(doc->drawing.slotGroup[size_t(second)], -1);
    onViewTimer(*view, TimerRepaint, {800, 600}, false);
    EXPECT_FALSE(host.timerRunning(5, TimerRepaint));
    undoCommand(*view, true);
    EXPECT_EQ(doc->drawing.slotGroup[size_t(second)], 0);
}

TEST_F(KeyboardTest, DeleteRemovesTheSelection) {
    const int32_t slot = placeLine();
    press(VkDelete);
    EXPECT_EQ(doc->drawing.slotGroup[size_t(slot)], -1);
    EXPECT_EQ(doc->working.selectionCount, 0);
}

TEST_F(KeyboardTest, GroupCommitsFirst) {
    const int32_t a = placeLine();
    // Changes the working copy directly, so 1240 can reach the stored text only if grouping
    // commits before it assigns the group.
    doc->working.selection[0].x2 += 40;
    groupCommand(*doc, true);
    EXPECT_EQ(stored(a).x2, 1240);
    EXPECT_GT(doc->drawing.slotGroup[size_t(a)], 0);
}

TEST_F(KeyboardTest, SnapCommandsSetTheStep) {
    for (const SnapCommand& c : snapCommands()) {
        runSnapCommand(*doc, c);
        EXPECT_EQ(program.Settings[SetSnapStep], c.step);
    }
    // The last command in the list leaves a step of 100, which the arrow key below then uses.
    EXPECT_EQ(program.Settings[SetSnapStep], 100);
    placeLine();
    press(VkLeft);
    EXPECT_EQ(doc->working.selection[0].x1, doc->pointer.placeX - 100);
}

} // namespace
} // namespace plandrax
