// The parts browser's rules: grid geometry, marking, scrolling, painting and its menus.
#include "files/parts_browser.h"
#include "platform/recording_surface.h"
#include "platform/scripted_host.h"
#include "res/parts_menus.h"
#include "tests/support/part_files.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

TEST(PartsGridTest, CellsAndTheCellUnderAPixel) {
    // Cells are 100 x 80 pixels, repeat every 120 x 100 and start 300 from the left and 12 below
    // the top. With y growing upwards, cell 0 has its top at 524 - 12 = 512. Cell 6 is column 1 of
    // row 1: x 300 + 120 = 420, y 512 - 100 = 412.
    const PartsGrid grid{900, 524};
    EXPECT_EQ(grid.columns(), 5);
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.cellTopLeft(0), (Point{300, 512}));
    EXPECT_EQ(grid.cellBottomRight(0), (Point{400, 432}));
    EXPECT_EQ(grid.cellTopLeft(6), (Point{420, 412}));
    EXPECT_EQ(grid.cellCentre(6), (Point{470, 372}));
    struct Case {
        int32_t x, yDown, cell;
    };
    // Here y counts downwards, as for a pointer. The gap after a cell belongs to that cell, so 419
    // is still column 0 and 420 is column 1. Pixels outside are pulled to the nearest row and
    // column: y 100000 gives row 4, and 4 x 5 = 20.
    const Case cases[] = {
        {300, 12, 0},   {419, 111, 0}, {420, 112, 6},     {-5, -5, 0},
        {899, 523, 24}, {5000, 20, 4}, {310, 100000, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.cellAt(c.x, c.yDown), c.cell) << c.x << ", " << c.yDown;
    }
    // 350 leaves 50 pixels beside the tree, less than one column, so no cell is shown.
    EXPECT_EQ((PartsGrid{350, 100}.cellsShown()), 0);
}

class PartsBrowserTest : public ::testing::Test {
protected:
    ScratchFolder folder{"parts-browser"};
    // The browser works on this very string and changes it when another folder is chosen. It must
    // therefore be declared before the browser and outlive it, and it needs the scratch folder to
    // exist first.
    std::string partsPath = folder.path().string();
    ScriptedHost host;
    PartsBrowser browser{host, partsPath};

    // Parts p01.plb .. pNN.plb of one line each; a client of three columns and three rows.
    void makeParts(int count) {
        for (int i = 1; i <= count; ++i) {
            // The leading zero keeps name order equal to number order, so part n is the file
            // pNN.plb.
            const std::string name = (i < 10 ? "p0" : "p") + std::to_string(i) + ".plb";
            writePartFile(folder / name, partFields({lineFigure(0, 0, 10 * i, 10)}));
        }
        browser.buildTree();
        // (660 - 300) / 120 gives three columns and (324 - 12) / 100 three rows.
        browser.setClient(660, 324);
    }

    // Part numbers start at 1 and the number must exist, as the result is used unchecked.
    // tree().parts counts from 0 and holds entry indexes, so parts[1] is the entry of part 2.
    std::string partPath(int32_t number) const { return browser.tree().part(number)->path; }
};

TEST_F(PartsBrowserTest, BuildingMarksTheFirstPart) {
    makeParts(4);
    EXPECT_EQ(browser.tree().partCount(), 4);
    EXPECT_EQ(browser.marked(), 1);
    // marked() is a part number from 1, with 0 for none, while firstShown() counts from 0.
    EXPECT_EQ(browser.firstShown(), 0);
}

TEST_F(PartsBrowserTest, AClickMarksTheCellUnderThePointerAndSelectsItsEntry) {
    makeParts(11);
    // Column (430 - 300) / 120 = 1 and row (120 - 12) / 100 = 1 give cell 4, which is part 5 while
    // nothing is scrolled.
    EXPECT_TRUE(browser.clickCell(430, 120)); // second row, second column
    EXPECT_EQ(browser.marked(), 5);
    EXPECT_EQ(browser.tree().entries[size_t(browser.selectedEntry())].path, partPath(5));
    browser.wheel(-1);
    EXPECT_EQ(browser.firstShown(), 3);
    // Cell 8 plus the 3 parts scrolled away would be part 12 of 11. The click is refused and the
    // earlier mark stays.
    EXPECT_FALSE(browser.clickCell(560, 220)); // part 12 is none
    EXPECT_EQ(browser.marked(), 5);
}

TEST_F(PartsBrowserTest, TheWheelScrollsByRowsWhileThereIsMore) {
    makeParts(12);
    struct Step {
        int32_t notches, first;
    };
    // The steps build on each other. Twelve parts fill four rows, of which three fit, so the first
    // row can only be 0 or 1, and five notches at once stop at part index 3 as well.
    for (const Step step : {Step{-1, 3}, {-1, 3}, {1, 0}, {1, 0}, {-5, 3}}) {
        browser.wheel(step.notches);
        EXPECT_EQ(browser.firstShown(), step.first) << step.notches;
    }
    EXPECT_EQ(browser.rowCount(), 4);
    EXPECT_EQ(browser.lastFirstRow(), 1);
    browser.scrollToRow(-3);
    EXPECT_EQ(browser.firstRow(), 0);
}

TEST_F(PartsBrowserTest, SelectingAnEntryScrollsItsPartIntoViewAndMarksIt) {
    makeParts(12);
    browser.selectEntry(browser.tree().find(partPath(12)));
    // Part 12 is in the last row, so scrolling one row is enough to show it; part 2 then needs the
    // way back to the top.
    EXPECT_EQ(browser.firstShown(), 3);
    EXPECT_EQ(browser.marked(), 12);
    browser.selectEntry(browser.tree().find(partPath(2)));
    EXPECT_EQ(browser.firstShown(), 0);
    browser.selectEntry(0); // the folder: nothing marked, no scrolling
    EXPECT_EQ(browser.marked(), 0);
    EXPECT_EQ(browser.firstShown(), 0);
}

TEST_F(PartsBrowserTest, ANarrowerClientKeepsTheFirstShownOnAColumn) {
    makeParts(12);
    browser.setClient(900, 324); // five columns: 12 parts in three rows, all shown
    browser.wheel(-1);
    EXPECT_EQ(browser.firstShown(), 0);
    browser.setClient(540, 224); // two columns, two rows
    browser.selectEntry(browser.tree().find(partPath(12)));
    // In two columns part 12 is in row 5. With two rows shown, row 4 comes first, and 4 x 2 = 8.
    EXPECT_EQ(browser.firstShown(), 8);
    browser.setClient(660, 324);
    // Index 8 would be row 2 of three columns, past the last first row 1, so the view moves back
    // to 1 x 3 = 3. Resizing leaves the mark alone.
    EXPECT_EQ(browser.firstShown(), 3);
    EXPECT_EQ(browser.marked(), 12);
}

TEST_F(PartsBrowserTest, PaintsTheShownCellsAndFramesTheMarkedOneBlack) {
    makeParts(4);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tree is built and the grid painted.
    std::ofstream(folder / "p05.plb") << "not a part";
    browser.buildTree();
    browser.clickCell(430, 20); // part 2
    RecordingSurface surface(660, 324);
    const Rgb grey{240, 240, 240};
    browser.paintGrid(surface, grey);
    const auto cells = surface.callsOf(DrawOp::FillRect);
    // Five white cells and the insertion squares of the four good parts.
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0].points, (std::vector<Point>{{300, 312}, {400, 232}}));
    EXPECT_EQ(cells[0].colour, White);
    // The file that is no part gets its cell and frame but neither a line nor an insertion square,
    // hence four lines against five frames.
    EXPECT_EQ(surface.callsOf(DrawOp::Line).size(), 4u);
    const auto frames = surface.callsOf(DrawOp::Rectangle);
    ASSERT_EQ(frames.size(), 5u);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].pen, (Pen{i == 1 ? Black : grey, 5})) << i;
    }
    // Part 5 is column 1 of row 1: x 300 + 120 = 420 and y 324 - 12 - 100 = 212.
    EXPECT_EQ(frames[4].points, (std::vector<Point>{{420, 212}, {520, 132}}));
}

TEST_F(PartsBrowserTest, AnUnreadablePartIsToldOnceAndCannotBePlaced) {
    makeParts(1);
    // A link to a missing target is listed by the folder walk but cannot be opened, which gives a
    // part whose reading fails.
    std::filesystem::create_symlink(folder / "gone", folder / "p02.plb");
    browser.buildTree();
    browser.clickCell(430, 20);
    EXPECT_EQ(browser.marked(), 2);
    RecordingSurface surface(660, 324);
    browser.paintGrid(surface, White);
    browser.paintGrid(surface, White);
    browser.reportPreviewFailures();
    browser.reportPreviewFailures();
    // Two paints and two reports lead to a single message, so repainting does not bring the same
    // failure up again.
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"ファイルが読めません"});
    EXPECT_FALSE(browser.accept());
    EXPECT_EQ(host.messages.back().text, PartsBrowser::NoUsablePartMessage);
    EXPECT_EQ(host.messages.back().icon, MessageIcon::Stop);
}

TEST_F(PartsBrowserTest, OkNeedsAPartThatCanBeRead) {
    makeParts(1);
    std::filesystem::create_directories(folder / "sub");
    std::ofstream(folder / "sub/bad.plb") << "PLXCADTMP9\n";
    browser.buildTree();
    for (const std::string& path : {partsPath, partsPath + "/sub"}) {
        // Folders are entries too but hold no part to place, so OK refuses them just as it refuses
        // the file with an unknown magic line.
        browser.selectEntry(browser.tree().find(path));
        EXPECT_EQ(browser.menuCommand(PartsOk, nullptr), std::nullopt) << path;
    }
    browser.selectEntry(browser.tree().find(partsPath + "/sub/bad.plb"));
    EXPECT_EQ(browser.menuCommand(PartsOk, nullptr), std::nullopt);
    // One message for each refusal: two folders and the bad file. An empty return keeps the dialog
    // open, while a value ends it.
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>(3, PartsBrowser::NoUsablePartMessage));
    browser.selectEntry(browser.tree().find(partsPath + "/p01.plb"));
    EXPECT_EQ(browser.menuCommand(PartsOk, nullptr), DialogOk);
    EXPECT_EQ(browser.chosenPath, partsPath + "/p01.plb");
    EXPECT_EQ(browser.action, PartsAction::Place);
}

TEST_F(PartsBrowserTest, RegisteringAndOverwritingEndTheDialogWithTheirAction) {
    makeParts(2);
    struct Case {
        int id;
        bool partSelected;
        std::optional<int> end;
        PartsAction action;
        bool chosen;
    };
    // Registering and overwriting end with DialogCancel because nothing is placed; the caller
    // learns from action what to do next. Just the overwrites hand over a path, and without a
    // selected part they are refused and leave action as it was.
    const Case cases[] = {
        {PartsRegister, false, DialogCancel, PartsAction::RegisterPart, false},
        {CmdRegisterFrame, true, DialogCancel, PartsAction::RegisterFrame, false},
        {CmdRegisterPartOverwrite, true, DialogCancel, PartsAction::OverwritePart, true},
        {CmdRegisterFrameOverwrite, true, DialogCancel, PartsAction::OverwriteFrame, true},
        {CmdRegisterPartOverwrite, false, std::nullopt, PartsAction::Place, false},
        {PartsCancel, true, DialogCancel, PartsAction::Place, false},
    };
    for (const Case& c : cases) {
        // One browser serves all cases, so messages, action and path are reset to keep a case from
        // passing on the values of the one before.
        host.messages.clear();
        browser.action = PartsAction::Place;
        browser.chosenPath.clear();
        browser.selectEntry(c.partSelected ? browser.tree().parts[1] : 0);
        EXPECT_EQ(browser.menuCommand(c.id, nullptr), c.end) << c.id;
        EXPECT_EQ(browser.action, c.action) << c.id;
        EXPECT_EQ(browser.chosenPath, c.chosen ? partPath(2) : "") << c.id;
        const bool refused = !c.partSelected && c.end == std::nullopt;
        EXPECT_EQ(host.messageTexts(), refused
                                           ? std::vector<std::string>{"部品が選択されていません。"}
                                           : std::vector<std::string>{})
            << c.id;
    }
}

TEST_F(PartsBrowserTest, DeletingAsksFirstAndWalksTheFolderAgain) {
    makeParts(3);
    browser.selectEntry(browser.tree().parts[1]);
    // Answering No must leave the file on disk; the question is checked afterwards through the
    // recorded message.
    host.answers = {Answer::No};
    EXPECT_EQ(browser.menuCommand(PartsDelete, nullptr), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(folder / "p02.plb"));
    EXPECT_EQ(host.messages.back().text, partPath(2) + " を削除しますか？");
    EXPECT_EQ(host.messages.back().buttons, MessageButtons::YesNo);
    host.answers = {Answer::Yes};
    browser.menuCommand(PartsDelete, nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder / "p02.plb"));
    EXPECT_EQ(browser.tree().partCount(), 2);
    // The second walk renumbers the parts and marks the first one again, so part numbers from
    // before the deletion no longer hold.
    EXPECT_EQ(browser.marked(), 1);
    browser.selectEntry(0);
    browser.menuCommand(PartsDelete, nullptr);
    EXPECT_EQ(host.messages.back().text, "部品が選択されていません。");
    EXPECT_EQ(browser.tree().partCount(), 2);
}

TEST_F(PartsBrowserTest, ChangingTheFolderWalksTheNewOne) {
    makeParts(2);
    writePartFile(folder / "other/x.plb", partFields({lineFigure(0, 0, 5, 5)}));
    std::string asked;
    const auto choose = [&](const std::string& start) -> std::optional<std::string> {
        asked = start;
        return start + "/other";
    };
    browser.menuCommand(PartsChangeFolder, choose);
    EXPECT_EQ(asked, folder.path().string());
    EXPECT_EQ(partsPath, (folder / "other").string());
    EXPECT_EQ(browser.tree().partCount(), 1);
    // An empty answer means the choice was cancelled: the path keeps the folder chosen before.
    browser.menuCommand(PartsChangeFolder, [](const std::string&) { return std::nullopt; });
    EXPECT_EQ(partsPath, (folder / "other").string());
}

TEST_F(PartsBrowserTest, HelpTellsHowToMakeAndChangeParts) {
    // Help needs neither a part nor a selection, so an empty folder will do.
    makeParts(0);
    EXPECT_EQ(browser.menuCommand(CmdPartsHelp, nullptr), std::nullopt);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(host.messages[0].text.starts_with(
        "部品を新規作成するには下記の３ステップの手順で行ないます。\n　①部品となる図形を"));
    EXPECT_TRUE(host.messages[0].text.ends_with(
        "⑤部品の登録(上書き)をする。\n\n※既に修正された図形があれば、グループ化して上書きす"
        "るだけでＯＫ。\n"));
}

TEST_F(PartsBrowserTest, AFullFolderIsToldOncePerWalk) {
    for (int i = 0; i < 5000; ++i) {
        // Empty files are enough, since the walk lists them without their having to be readable
        // parts.
        std::ofstream(folder / (std::to_string(i) + ".plb"));
    }
    browser.buildTree();
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"最大です"});
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Stop);
}

} // namespace
} // namespace plandrax
