// Tests of the document store: construction, selection, groups and deletion.
#include "tests/support/document_fixture.h"

#include <fstream>
#include <numbers>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Runs the document store against a test host that records messages and supplies the answers to
// questions. Figures live in numbered slots, and slotGroup tells for a slot whether it is empty
// (-1), ungrouped (0) or which outermost group holds it. A group keeps its members as byte pairs,
// each a slot or, from GroupIdBase up, another group, so groups nest. The tests place figures,
// select them by id, run a command on the selection and read the tables. Selection, shift state
// and queued answers last from one call to the next, so the order of calls matters.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) {
        s.push_back(static_cast<char>(v));
    }
    return s;
}

TEST(MemberList, TwoNonZeroBytesPerMember) {
    // A value v is stored as v / 255 + 1 and v % 255 + 1, which keeps both bytes between 1 and
    // 255. So 254 gives 1, 255 and 255 gives 2, 1. For group 3 the value is 20003 = 78 * 255 +
    // 113, stored as 79, 114.
    const struct {
        int32_t value;
        std::string encoded;
    } cases[] = {
        {0, bytes({1, 1})},      {254, bytes({1, 255})},
        {255, bytes({2, 1})},    {GroupIdBase + 3, bytes({79, 114})},
        {9999, bytes({40, 55})},
    };
    for (const auto& c : cases) {
        std::string list;
        appendMember(list, c.value);
        EXPECT_EQ(list, c.encoded) << c.value;
        EXPECT_EQ(memberValues(list), std::vector<int32_t>{c.value});
    }
}

TEST(MemberList, ReadingStopsAtAZeroByteAndIgnoresAnOddByte) {
    // The pair 1, 2 decodes to 1, then the zero byte ends the list and the pairs behind it are not
    // read.
    EXPECT_EQ(memberValues(bytes({1, 2, 0, 5, 1, 1})), std::vector<int32_t>{1});
    EXPECT_EQ(memberValues(bytes({1, 3, 7})), std::vector<int32_t>{2});
}

class ConstructionTest : public DocumentTest {};

TEST_F(ConstructionTest, SheetOfThePaperKindSetting) {
    // Odd kinds are the even kind before them with width and height exchanged. The settings 6 and
    // -1 lie outside the table and fall back to kind 0.
    const struct {
        int32_t setting, kind, width, height;
    } cases[] = {
        {0, 0, 2970, 2100}, {1, 1, 2100, 2970}, {2, 2, 4200, 2970}, {3, 3, 2970, 4200},
        {4, 4, 5940, 4200}, {5, 5, 4200, 5940}, {6, 0, 2970, 2100}, {-1, 0, 2970, 2100},
    };
    for (const auto& c : cases) {
        program.Settings[SetPaperKind] = c.setting;
        // The setting is read during construction, so each row needs a document of its own.
        CPlandraxDoc d(host, program);
        EXPECT_EQ(d.sheet.paperKind, c.kind) << c.setting;
        EXPECT_EQ(d.sheet.sheetWidth, c.width) << c.setting;
        EXPECT_EQ(d.sheet.sheetHeight, c.height) << c.setting;
        EXPECT_EQ(d.sheet.scaleDenominator, 1);
    }
}

TEST_F(ConstructionTest, TablesAttributesAndTexts) {
    EXPECT_EQ(doc->drawing.figureCount, 0);
    // The count starts at 1 because slotGroup uses 0 for "no group"; the first group made gets
    // number 1.
    EXPECT_EQ(doc->drawing.groupCount, 1);
    EXPECT_EQ(doc->drawing.slotGroup[0], -1);
    // The last slot is checked as well, to show that the whole table starts out empty.
    EXPECT_EQ(doc->drawing.slotGroup[PLOTMAX - 1], -1);
    EXPECT_EQ(doc->working.selection.size(), size_t(PLOTMAX));
    EXPECT_EQ(doc->attributes.currentLineWidth, 3);
    EXPECT_EQ(doc->attributes.currentWidthRatio, 8); // the setting holds hundredths
    EXPECT_DOUBLE_EQ(doc->attributes.newArcStart, 1.5 * std::numbers::pi);
    EXPECT_EQ(doc->attributes.dimTextHeight, 20);
    EXPECT_EQ(doc->viewState.tinyThreshold, 10);
    EXPECT_EQ(doc->viewState.zoom, 100);
    EXPECT_EQ(doc->viewState.viewReady, 1);
    EXPECT_EQ(doc->viewState.refModeLabel, "off");
    EXPECT_EQ(doc->viewState.guideText,
              "さぁ、始めましょう。\nとりあえず「紙」を押して用紙・縮尺を決めて下さい。");
    EXPECT_EQ(doc->drawing.fontFaces[1], DefaultFontFace);
    EXPECT_TRUE(doc->drawing.dxfHeader.starts_with("  0\nSECTION\n  2\nTABLES\n"));
    EXPECT_NE(doc->drawing.dxfHeader.find("txt\n\t 4\nbigfont.shx\n  0\nENDTAB\n"),
              std::string::npos);
    EXPECT_TRUE(host.messages.empty());
}

// Several windows may show one drawing: every open view is repainted, a closed one no more.
TEST_F(ConstructionTest, EveryOpenViewIsRepainted) {
    int first = 0, second = 0;
    const int32_t a = doc->addView([&first] { ++first; });
    doc->addView([&second] { ++second; });
    doc->updateAllViews();
    // Views are removed by the number that addView returned. The first counter therefore stops at
    // 1 while the second goes on to 2.
    doc->removeView(a);
    doc->updateAllViews();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(ConstructionTest, UntitledTitlesCountUp) {
    EXPECT_EQ(doc->file.title, "無題1");
    CPlandraxDoc second(host, program);
    second.newDrawing();
    EXPECT_EQ(second.file.title, "無題2");
    // The counter sits in the program's settings, which both documents share, and holds the number
    // for the next title.
    EXPECT_EQ(program.Settings[SetUntitledCounter], 3);
}

TEST_F(ConstructionTest, JournalsArePrivateAndDeletedWithTheDocument) {
    // Both paths are copied out now, because the document that holds them is gone when the files
    // are looked for.
    const std::string undoPath = doc->drawing.undoJournal.path();
    const std::string redoPath = doc->drawing.redoJournal.path();
    EXPECT_EQ(fs::path(undoPath).parent_path(), cacheFolder / "plandrax");
    EXPECT_TRUE(fs::path(undoPath).filename().string().starts_with("~ud"));
    EXPECT_TRUE(fs::path(redoPath).filename().string().starts_with("~rd"));
    // The folder is open to its owner alone: all the permission bits are compared, so any right
    // for group or others would fail here.
    EXPECT_EQ(fs::status(cacheFolder / "plandrax").permissions() & fs::perms::all,
              fs::perms::owner_all);
    doc->file.backupPath = (cacheFolder / "drawing.plc~~").string();
    // The temporary stream closes at the end of this statement, so the backup file is complete
    // before the document is destroyed.
    std::ofstream(doc->file.backupPath) << "backup";
    doc.reset();
    EXPECT_FALSE(fs::exists(undoPath));
    EXPECT_FALSE(fs::exists(redoPath));
    EXPECT_FALSE(fs::exists(cacheFolder / "drawing.plc~~"));
}

TEST_F(ConstructionTest, ClearSelectionResetsThePendingBoxValues) {
    // A quarter turn is an angle that Settings[106] can express, as 2. The angle 0.3 further down
    // has no such number and gives -1.
    doc->attributes.currentTextAngle = std::numbers::pi / 2;
    doc->attributes.currentAlignment = 2.0;
    doc->pointer.placeX = 40;
    doc->pointer.placeY = 50;
    doc->pointer.plusMinusMode = 2;
    doc->clearSelection();
    EXPECT_EQ(program.Settings[103], 3);
    EXPECT_EQ(program.Settings[104], 3);
    EXPECT_EQ(program.Settings[106], 2);
    EXPECT_EQ(program.Settings[107], 1);
    EXPECT_EQ(program.Settings[108], 32);
    // The pivot is moved to the current placement point, here 40, 50.
    EXPECT_EQ(doc->pointer.pivotX, 40);
    EXPECT_EQ(doc->pointer.pivotY, 50);
    EXPECT_EQ(doc->pointer.plusMinusMode, 0);
    doc->attributes.currentTextAngle = 0.3;
    doc->clearSelection();
    EXPECT_EQ(program.Settings[106], -1);
}

TEST_F(DocumentTest, MparaDecodesASlotAndRefusesOneBeyondTheTable) {
    const int32_t s = place(line(100, 200, 300, 200));
    EXPECT_EQ(doc->mpara(s), KindLine);
    EXPECT_EQ(doc->working.current.slot, s);
    EXPECT_EQ(doc->working.current.x2, 300);
    EXPECT_EQ(doc->mpara(PLOTMAX), KindNone);
    // The refused call leaves the decoded figure as it was: x2 is still 300 from the slot read
    // before. A caller has to look at the returned kind, since the working record alone does not
    // show the failure.
    EXPECT_EQ(doc->working.current.x2, 300);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"内部エラー mpara にて g1>PLOTMAX"});
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Stop);
}

TEST_F(DocumentTest, ShiftRemovesButNeverAdds) {
    const int32_t a = placeLines(3);
    // Selected in this order, the three records take places 0, 1 and 2 of the selection. The check
    // after the removal relies on it.
    select({a, a + 1, a + 2});
    host.shiftHeld = true;
    doc->selectById(a);
    ASSERT_EQ(doc->working.selectionCount, 2);
    EXPECT_EQ(doc->working.selection[0].slot, a + 2); // the last record takes the freed place
    EXPECT_EQ(doc->working.selection[1].slot, a + 1);
    // With shift held, an id that is not selected is ignored.
    doc->selectById(a);
    EXPECT_EQ(doc->working.selectionCount, 2);
    host.shiftHeld = false;
    // Without shift, selecting a figure a second time adds no second record.
    doc->selectById(a + 1);
    EXPECT_EQ(doc->working.selectionCount, 2);
}

TEST_F(DocumentTest, ReferenceLinesAreSelectableOnlyInTheirMode) {
    doc->viewState.refMode = 1;
    // Placing a figure takes over the mode of the moment: in mode 1 the line becomes a reference
    // line, in mode 0 a plain one.
    const int32_t ref = place(line(0, 0, 100, 0));
    doc->viewState.refMode = 0;
    const int32_t plain = place(line(0, 50, 100, 50));
    doc->selectById(ref);
    EXPECT_EQ(doc->working.selectionCount, 0);
    EXPECT_EQ(doc->viewState.guideText,
              "赤色の線は基準線です。\n編集するには基準線の編集モードにします。");
    doc->viewState.refMode = 1;
    // The text of the first refusal is cleared, so that the empty text below shows that a plain
    // line is refused without any hint.
    doc->viewState.guideText.clear();
    doc->selectById(plain);
    EXPECT_EQ(doc->working.selectionCount, 0);
    EXPECT_EQ(doc->viewState.guideText, "");
    doc->selectById(ref);
    EXPECT_EQ(doc->working.selectionCount, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DocumentTest, SelectionStopsShortOfTGMAX) {
    // The tables are filled directly with the shortest usable line. Group 0 marks each slot as
    // occupied but ungrouped; with -1 it would count as empty.
    for (int32_t s = 0; s < PLOTMAX; ++s) {
        doc->drawing.figureTexts[s] = " 0\nLINE\n";
        doc->drawing.slotGroup[s] = 0;
    }
    doc->drawing.figureCount = PLOTMAX;
    for (int32_t s = 0; s < PLOTMAX; ++s) {
        doc->selectById(s);
    }
    // The selection fills up to TGMAX records, and the figures beyond are turned down with a
    // single message for the whole run.
    EXPECT_EQ(doc->working.selectionCount, TGMAX);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"TGMAXエラー、多過ぎます。"});
}

TEST_F(DocumentTest, GroupingBuildsTheMemberList) {
    const int32_t a = placeLines(13);
    // Two groups of one figure use up the numbers 1 and 2, so the next group is number 3, as the
    // byte pairs below expect.
    group({a});
    group({a + 1});
    const int32_t g1 = group({a + 3, a + 4});
    ASSERT_EQ(g1, 3);
    EXPECT_EQ(memberValues(doc->drawing.groupMembers[g1]), (std::vector<int32_t>{a + 3, a + 4}));
    const int32_t g2 = group({a + 3, a + 4, a + 12});
    // The new group lists group 3 as one member instead of its slots 3 and 4. That is how the
    // inner group survives when the outer one is dissolved.
    EXPECT_EQ(doc->drawing.groupMembers[g2], bytes({79, 114, 1, 13})); // group 3 (20003), slot 12
    EXPECT_EQ(doc->drawing.slotGroup[a + 3], g2);
    EXPECT_EQ(doc->drawing.slotGroup[a + 12], g2);
    // A grouped slot answers with the id of its outermost group, so picking one member picks the
    // whole.
    EXPECT_EQ(doc->selectionId(a + 4), GroupIdBase + g2);
    EXPECT_EQ(doc->selectionId(a + 5), a + 5);
    doc->selectById(GroupIdBase + g2);
    EXPECT_EQ(doc->working.selectionCount, 3);
    EXPECT_TRUE(doc->isModified());
}

TEST_F(DocumentTest, GroupingAGroupedSelectionOrOneFigure) {
    const int32_t a = placeLines(3);
    const int32_t g = group({a, a + 1});
    doc->selectById(GroupIdBase + g);
    doc->groupSelection();
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"グループ化済み"});
    EXPECT_EQ(host.messages[0].icon, MessageIcon::None);
    // The count is also the number of the next group, so g + 1 means that no group was added.
    EXPECT_EQ(doc->drawing.groupCount, g + 1);
    doc->clearSelection();
    const int32_t single = group({a + 2});
    EXPECT_EQ(memberValues(doc->drawing.groupMembers[single]), std::vector<int32_t>{a + 2});
}

TEST_F(DocumentTest, GroupLimitsAreRefused) {
    // One figure more than the 999 that the message names as the limit.
    placeLines(1000);
    for (int32_t s = 0; s < 1000; ++s) {
        doc->selectById(s);
    }
    doc->groupSelection();
    EXPECT_EQ(doc->drawing.groupCount, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("999"), std::string::npos);
    doc->clearSelection();
    // Group numbers run from 1 to GroupMax, so a count of GroupMax + 1 means that no number is
    // free. The refusal adds a second message and leaves the figure ungrouped.
    doc->drawing.groupCount = GroupMax + 1;
    doc->selectById(0);
    doc->groupSelection();
    EXPECT_EQ(doc->drawing.groupCount, GroupMax + 1);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(doc->drawing.slotGroup[0], 0);
}

TEST_F(DocumentTest, UngroupDissolvesOnlyTheOutermostGroup) {
    const int32_t a = placeLines(3);
    const int32_t inner = group({a, a + 1});
    const int32_t outer = group({a, a + 1, a + 2});
    // Slot a + 2 belongs to the outer group alone, yet the command works on the whole outermost
    // group around it.
    doc->selectById(a + 2);
    doc->ungroupSelection();
    EXPECT_EQ(doc->drawing.groupState[outer], -1);
    // State 0 is a live group. The inner one stays alive and takes its slots back, while a + 2,
    // which was in no other group, falls to 0.
    EXPECT_EQ(doc->drawing.groupState[inner], 0);
    EXPECT_EQ(doc->drawing.slotGroup[a], inner);
    EXPECT_EQ(doc->drawing.slotGroup[a + 2], 0);
}

TEST_F(DocumentTest, BoxBreaksUpIntoFourLines) {
    const int32_t b = place(box(100, 100, 200));
    doc->selectById(b);
    // Answers are queued before the command that asks. After No the box stays selected, so the
    // second call can ask again without a new selection.
    host.answers.push_back(Answer::No);
    doc->ungroupSelection();
    EXPECT_EQ(doc->drawing.figureCount, 1);
    host.answers.push_back(Answer::Yes);
    doc->ungroupSelection();
    EXPECT_EQ(host.messageTexts(),
              (std::vector<std::string>{"ＢＯＸを分解しますか？", "ＢＯＸを分解しますか？"}));
    // Four and not five: the box itself is gone, and the lines occupy slots 0 to 3.
    ASSERT_EQ(doc->drawing.figureCount, 4);
    const int32_t ends[][4] = {
        {100, 100, 300, 100}, {300, 100, 300, 300}, {300, 300, 100, 300}, {100, 300, 100, 100}};
    for (int32_t s = 0; s < 4; ++s) {
        ASSERT_EQ(doc->mpara(s), KindLine);
        // A reference into the working record, which the next mpara call overwrites; the values
        // must be compared within this pass.
        const Figure& f = doc->working.current;
        EXPECT_EQ((std::vector<int32_t>{f.x1, f.y1, f.x2, f.y2}),
                  (std::vector<int32_t>(ends[s], ends[s] + 4)));
        EXPECT_EQ(f.lineWidth, 5);
        EXPECT_EQ(f.lineType, 2);
        EXPECT_EQ(doc->drawing.slotGroup[s], 0);
    }
}

TEST_F(DocumentTest, DeletingAMemberDissolvesItsGroupsAndLeavesTheOthers) {
    const int32_t a = placeLines(3);
    const int32_t inner = group({a, a + 1});
    const int32_t outer = group({a, a + 1, a + 2});
    select({a});
    doc->deleteCommand();
    EXPECT_EQ(doc->working.selectionCount, 0);
    EXPECT_EQ(doc->drawing.slotGroup[a], -1);
    // Slot a was in both groups, one directly and one through the inner group, and both are
    // dissolved. The remaining members become single figures with their own slot as id.
    EXPECT_EQ(doc->drawing.groupState[outer], -1);
    EXPECT_EQ(doc->drawing.groupState[inner], -1);
    EXPECT_EQ(doc->selectionId(a + 1), a + 1);
    EXPECT_EQ(doc->selectionId(a + 2), a + 2);
    EXPECT_EQ(doc->drawing.slotGroup[a + 1], 0);
}

TEST_F(DocumentTest, DamagedMemberListsNeverLeaveTheTables) {
    placeLines(2);
    // 79, 112 decodes to 78 * 255 + 111 = 20001, the id of group 1 itself; 255, 255 gives 65024.
    // Both have to be skipped without recursion or access outside the tables, and slot 1 behind
    // them must still be found.
    doc->drawing.groupMembers[1] =
        bytes({79, 112, 255, 255, 1, 2}); // itself, beyond any slot, slot 1
    doc->drawing.groupState[1] = 0;
    doc->drawing.groupCount = 2;
    doc->rebuildSlotGroups();
    EXPECT_EQ(doc->drawing.slotGroup[0], 0);
    EXPECT_EQ(doc->drawing.slotGroup[1], 1);
    doc->selectById(GroupIdBase + 1);
    EXPECT_EQ(doc->working.selectionCount, 1);
    EXPECT_EQ(doc->selectionId(1), GroupIdBase + 1);
}

// Each group lists the one before it twice: walking every path would take 2^60 steps, while
// each group is entered once. The newest live group marks the slots; a dissolved group passes
// nothing on, and a dissolved group inside a live one still hands its members to a selection.
TEST_F(DocumentTest, NestedGroupsSharingMembersResolveInOnePass) {
    placeLines(3);
    const int32_t top = 60;
    doc->drawing.groupMembers[1] = bytes({1, 1, 1, 2}); // slots 0 and 1
    for (int32_t g = 2; g <= top; ++g) {
        doc->drawing.groupMembers[g].clear();
        appendMember(doc->drawing.groupMembers[g], GroupIdBase + g - 1);
        appendMember(doc->drawing.groupMembers[g], GroupIdBase + g - 1);
        doc->drawing.groupState[g] = 0;
    }
    // Slot 2 hangs on group 59 alone, so it tells whether a walk goes through that group.
    appendMember(doc->drawing.groupMembers[top - 1], 2);
    doc->drawing.groupState[1] = 0;
    // This has to follow the loop, which sets the state of this group to 0.
    doc->drawing.groupState[top - 1] = -1;
    doc->drawing.groupCount = top + 1;
    doc->rebuildSlotGroups();
    // Group 60 is live but reaches the slots only through the dissolved 59. The mark therefore
    // comes from group 58, and slot 2 stays ungrouped.
    EXPECT_EQ((std::array{doc->drawing.slotGroup[0], doc->drawing.slotGroup[1],
                          doc->drawing.slotGroup[2]}),
              (std::array{top - 2, top - 2, 0}));
    doc->selectById(GroupIdBase + top - 2);
    EXPECT_EQ(doc->working.selectionCount, 2);
    doc->clearSelection();
    // The selection does go through group 59, so slot 2 joins slots 0 and 1.
    doc->selectById(GroupIdBase + top);
    EXPECT_EQ(doc->working.selectionCount, 3);
    doc->markGroupMembers(top, 7); // stops at the dissolved group inside
    EXPECT_EQ((std::array{doc->drawing.slotGroup[0], doc->drawing.slotGroup[1],
                          doc->drawing.slotGroup[2]}),
              (std::array{top - 2, top - 2, 0}));
    doc->markGroupMembers(top - 2, 7);
    EXPECT_EQ((std::array{doc->drawing.slotGroup[0], doc->drawing.slotGroup[1]}),
              (std::array{7, 7}));
}

TEST_F(DocumentTest, CloseAsksOnlyForAModifiedDrawing) {
    doc->askSaveBeforeClose();
    EXPECT_TRUE(host.messages.empty());
    place(line(0, 0, 10, 0));
    doc->file.path = "/tmp/a.plc";
    // A No gives false, meaning that nothing is to be saved. The second call finds no queued
    // answer and gets the host's own reply, which counts as Yes.
    host.answers.push_back(Answer::No);
    EXPECT_FALSE(doc->askSaveBeforeClose());
    EXPECT_TRUE(doc->askSaveBeforeClose());
    EXPECT_EQ(host.messages[0].text, "/tmp/a.plc\n保存しますか？");
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
    // While the frame is closing the question is left out, so the message count stays at 2
    // although the drawing is still modified.
    program.Settings[SetFrameClosing] = 1;
    EXPECT_FALSE(doc->askSaveBeforeClose());
    EXPECT_EQ(host.messages.size(), 2u);
}

} // namespace
} // namespace plandrax
