// Tests of the transfer file: its bytes, the older versions, the placement and damaged files.
#include "files/safe_save.h"
#include "files/transfer_file.h"
#include "platform/cp932.h"
#include "shell/leftovers.h"
#include "tests/support/document_fixture.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Builds transfer files byte by byte, copies figures out of and into drawings, and checks the
// figures, groups, selection and messages that result. Numbers are two bytes, high byte first. A
// file has a magic line, a header, figure records, the BLOCKDATA line and group records. Copying
// stores coordinates relative to the pivot or in the sheet frame; pasting places them, numbers
// slots and groups on from those already in the drawing and leaves the new figures selected. The
// fixture's two documents share one host, so their messages land in one list.
std::string be(uint32_t v) {
    return {char(v >> 8), char(v & 0xFF)};
}

std::string members(std::initializer_list<int32_t> values) {
    std::string list;
    for (int32_t v : values) {
        appendMember(list, v);
    }
    return list;
}

// A file of `version` (1..4) with the given figure records (text, group) and group records
// (member list, name); a version 4 header names nothing.
std::string transferFile(int version, int32_t scale, int32_t placement,
                         const std::vector<std::pair<std::string, int>>& figures,
                         const std::vector<std::pair<std::string, std::string>>& groups) {
    // Each magic line is 11 bytes with its newline, so the count stands at byte 11 in every
    // version. The tests below cut and patch files by such fixed positions.
    static const char* magics[] = {"PLXYCADTMP\n", "PLXCADTMP2\n", "PLXCADTMP3\n", "PLXCADTMP4\n"};
    std::string out = magics[version - 1] + be(uint32_t(figures.size()));
    // Version 1 has no scale field, so its placement follows the count directly.
    if (version >= 2) {
        out += be(uint32_t(scale));
    }
    out += be(uint32_t(placement)) + be(0) + (version == 4 ? "\n" : "");
    for (const auto& [text, g] : figures) {
        out += be(uint32_t(text.size())) + be(uint32_t(g)) + text;
    }
    out += "BLOCKDATA\n";
    for (const auto& [list, name] : groups) {
        out += be(uint32_t(list.size())) + list + (version == 4 ? name + "\n" : "");
    }
    // A zero length where the next group list would begin ends the group records.
    return out + be(0);
}

class TransferFileTest : public DocumentTest {
protected:
    static std::string lineText(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        Figure f = line(x1, y1, x2, y2);
        return encodeFigure(f, false);
    }

    void SetUp() override {
        DocumentTest::SetUp();
        // Equal scales on both sides keep the message about a different scale out of tests that
        // compare the message list.
        doc->sheet.scaleDenominator = 100;
        second = std::make_unique<CPlandraxDoc>(host, program);
        second->newDrawing();
        second->sheet.scaleDenominator = 100;
    }

    // Copies the figures of `ids` with the pivot at (px, py).
    std::string copy(std::initializer_list<int32_t> ids, int32_t px, int32_t py,
                     bool frame = false) {
        select(ids);
        doc->pointer.pivotX = px;
        doc->pointer.pivotY = py;
        doc->rikset();
        std::string bytes = transferBytes(*doc, frame);
        doc->clearSelection();
        return bytes;
    }

    // Pastes into `into` with the pivot and placement point at (px, py) and no key point.
    int paste(CPlandraxDoc& into, std::string_view bytes, int32_t px = 1000, int32_t py = 1000,
              const std::string& path = "/tmp/~plxd.tmp") {
        into.pointer.pivotX = into.pointer.placeX = px;
        into.pointer.pivotY = into.pointer.placeY = py;
        host.ticks += 1000;
        return readTransferBytes(into, bytes, path);
    }

    std::unique_ptr<CPlandraxDoc> second;
};

TEST_F(TransferFileTest, ThreeFiguresOfWhichTwoAreGroupedHaveThisLayout) {
    const int32_t first = placeLines(3);
    const int32_t g = group({first, first + 1});
    doc->drawing.groupNames[g] = "ab";
    // GroupIdBase + g selects a whole group, while plain values are figure slots. The third line
    // begins at x 20 and is stored as 20 - 15 = 5. It is written first and so is record 0, which
    // makes the group's members records 1 and 2.
    const std::string bytes = copy({first + 2, GroupIdBase + g}, 15, 100);
    // The selection order: the ungrouped line, then the group's members.
    const std::string expected = transferFile(
        4, 100, 0,
        {{lineText(5, 0, 10, 0), 0}, {lineText(-15, 0, -10, 0), 1}, {lineText(-5, 0, 0, 0), 1}},
        {{members({1, 2}), "ab"}});
    EXPECT_EQ(bytes, expected);
}

TEST_F(TransferFileTest, NestedGroupsArriveRenumberedAndWhole) {
    const int32_t first = placeLines(3);
    const int32_t inner = group({first, first + 1});
    const int32_t outer = group({GroupIdBase + inner, first + 2});
    const std::string bytes = copy({GroupIdBase + outer}, 0, 0);
    second->drawing.groupCount = 7; // groups 1..6 exist already in the second drawing
    for (int i = 0; i < 4; ++i) {
        second->drawing.figureTexts[i] = lineText(0, 0, 1, 1);
        second->drawing.slotGroup[i] = 0;
    }
    second->drawing.figureCount = 4;

    ASSERT_EQ(paste(*second, bytes), 0);
    // The three records take slots 4 to 6, after the four filled ones. groupCount is the next free
    // number and goes from 7 to 9: the file's groups 1 and 2 become 7 and 8.
    EXPECT_EQ(second->drawing.figureCount, 7);
    EXPECT_EQ(second->drawing.groupCount, 9);
    EXPECT_EQ(memberValues(second->drawing.groupMembers[7]), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(memberValues(second->drawing.groupMembers[8]),
              (std::vector<int32_t>{GroupIdBase + 7, 6}));
    for (int32_t s = 4; s < 7; ++s) {
        // A figure's slot carries its outermost group, so the two lines of inner group 7 show 8 as
        // well.
        EXPECT_EQ(second->drawing.slotGroup[s], 8) << s;
    }
    EXPECT_EQ(second->working.selectionCount, 3);
}

TEST_F(TransferFileTest, ACopyPastesBackAtTheStepAndUndoesInOneStep) {
    const int32_t first = placeLines(2);
    const int32_t g = group({first, first + 1});
    const std::string bytes = copy({GroupIdBase + g}, 0, 100);
    doc->viewState.zoom = 100; // step s = 50: down right of the pivot
    ASSERT_EQ(paste(*doc, bytes, 0, 100), 0);
    doc->mpara(2);
    // The first line begins at the pivot (0, 100), so one step takes it to 0 + 50 and 100 - 50.
    // Slots 0 and 1 hold the originals, hence slot 2.
    EXPECT_EQ(std::pair(doc->working.current.x1, doc->working.current.y1), std::pair(50, 50));
    EXPECT_EQ(doc->drawing.slotGroup[2], g + 1);
    doc->clearSelection();
    doc->undo();
    // -1 marks a slot or group as taken back. One undo has to cover both figures and their group,
    // and leave the originals in g.
    EXPECT_EQ(doc->drawing.slotGroup[2], -1);
    EXPECT_EQ(doc->drawing.slotGroup[3], -1);
    EXPECT_EQ(doc->drawing.groupState[g + 1], -1);
    EXPECT_EQ(doc->drawing.slotGroup[0], g);
}

TEST_F(TransferFileTest, ThePlacementFollowsZoomSnapKeyPointFrameAndRepetition) {
    const std::string one = transferFile(4, 100, 0, {{lineText(0, 0, 10, 0), 0}}, {});
    // Placement 0 means coordinates relative to the pivot; 10000 means sheet coordinates, which
    // are kept, so (70, 80) comes back as (70, 80).
    const std::string frame = transferFile(4, 100, 10000, {{lineText(70, 80, 90, 80), 0}}, {});
    struct Case {
        const char* name;
        int32_t zoom, snap, pivotX, pivotY;
        bool keyPoint;
        const std::string& bytes;
        Point expected;
    };
    const Case cases[] = {
        {"near the placement point", 100, 1, 1000, 1000, false, one, {1050, 950}},
        {"zoom 300 steps 150", 300, 1, 1000, 1000, false, one, {1150, 850}},
        {"steps snapped to 40", 100, 40, 1000, 1000, false, one, {1040, 1000}}, // -50 snaps to 0
        {"key point", 100, 1, 1000, 1000, true, one, {333, 444}},
        {"sheet frame", 100, 1, 1000, 1000, false, frame, {70, 80}},
    };
    for (const Case& c : cases) {
        // The step is half the zoom: 100 gives 50, so 1050 and 950; 300 gives 150, so 1150 and
        // 850. An active key point replaces the step, and the copy starts exactly at 333, 444.
        doc->viewState.zoom = c.zoom;
        program.Settings[SetSnapStep] = c.snap;
        program.Settings[SetKeyPointActive] = c.keyPoint ? 1 : 0;
        program.keyPoint = {333, 444};
        ASSERT_EQ(paste(*doc, c.bytes, c.pivotX, c.pivotY), 0) << c.name;
        const Figure& f = doc->working.selection[0];
        EXPECT_EQ(Point(f.x1, f.y1), c.expected) << c.name;
        EXPECT_EQ(doc->pointer.pivotFixed, c.keyPoint ? 1 : 0) << c.name;
        // The document is shared by the rows, so a pivot left fixed by the key point row would
        // carry over into the sheet frame row.
        doc->pointer.pivotFixed = 0;
    }
}

TEST_F(TransferFileTest, FarFromThePlacementPointTheCopyGoesTenStepsBack) {
    const std::string one = transferFile(4, 100, 0, {{lineText(0, 0, 10, 0), 0}}, {});
    doc->pointer.placeX = 0;
    doc->pointer.placeY = 2000;
    doc->pointer.pivotX = 1000;
    doc->pointer.pivotY = 1000;
    // The placement point lies 1000 left of and 1000 above the pivot, and the copy goes ten steps
    // of 50 that way: 1000 - 500 and 1000 + 500. paste() cannot be used, as it moves the placement
    // point onto the pivot.
    ASSERT_EQ(readTransferBytes(*doc, one, ""), 0);
    EXPECT_EQ(Point(doc->working.selection[0].x1, doc->working.selection[0].y1), Point(500, 1500));
}

TEST_F(TransferFileTest, ARepeatedPasteRepeatsTheMoveOfTheFirstCopy) {
    const std::string two =
        transferFile(4, 100, 0, {{lineText(0, 0, 10, 0), 0}, {lineText(0, 5, 10, 5), 0}}, {});
    ASSERT_EQ(paste(*doc, two, 1000, 1000), 0);
    // The first copy is dragged so that its pivot lies 300 right and 200 up of the last one.
    doc->pointer.drag.dragAnchor = {1234, 1234};
    doc->pointer.pivotX = 1300;
    doc->pointer.pivotY = 1200;
    // With the last argument true, the offset is the pivot's move since the previous paste and not
    // the step: 1300 - 1000 = 300 and 1200 - 1000 = 200, giving 1300 + 300 = 1600 and 1200 + 200 =
    // 1400.
    ASSERT_EQ(readTransferBytes(*doc, two, "", true), 0);
    EXPECT_EQ(Point(doc->working.selection[0].x1, doc->working.selection[0].y1), Point(1600, 1400));
    doc->pointer.pivotX = 1600;
    doc->pointer.pivotY = 1400;
    ASSERT_EQ(readTransferBytes(*doc, two, "", true), 0);
    EXPECT_EQ(Point(doc->working.selection[0].x1, doc->working.selection[0].y1), Point(1900, 1600));
}

TEST_F(TransferFileTest, ADifferentScaleIsToldAndTheCoordinatesStay) {
    const std::string tail =
        "\n\nしかし、現在の図の縮尺に変更します。（寸法が変わるが見た目は同じになる）";
    struct Case {
        int32_t drawing, part;
        std::string message;
    };
    // The ratio is told in whole numbers: 100 / 50 is told as 2 times, while 100 / 30 = 3.33 is
    // told as 1/3.
    const Case cases[] = {
        {50, 100, "現在の図の縮尺が 1/50 で、部品は 1/100 なので、本来は 2倍になります。" + tail},
        {100, 30, "現在の図の縮尺が 1/100 で、部品は 1/30 なので、本来は 1/3 になります。" + tail},
    };
    for (const Case& c : cases) {
        doc->sheet.scaleDenominator = c.drawing;
        host.messages.clear();
        // Sheet frame placement keeps the pivot and the step out of the result, so an unchanged
        // (1, 2) shows that no scaling was applied.
        const std::string bytes = transferFile(4, c.part, 10000, {{lineText(1, 2, 3, 4), 0}}, {});
        ASSERT_EQ(paste(*doc, bytes), 0);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Point(doc->working.selection[0].x1, doc->working.selection[0].y1), Point(1, 2));
    }
}

TEST_F(TransferFileTest, OlderVersionsNameTheirGroupsAfterTheFile) {
    program.partsPath = "/home/u/部品/";
    struct Case {
        int version;
        std::string path;
        std::string name; // UTF-8
    };
    // For a file under partsPath the name loses that folder and the extension, and inner slashes
    // become backslashes. Elsewhere the whole path, extension included, is the name.
    const Case cases[] = {
        {1, "/home/u/部品/ねじ.PLB", "ねじ"},
        {2, "/home/u/部品/機械/ボルト.plb", "機械\\ボルト"},
        {3, "/home/u/other/ナット.plb", "/home/u/other/ナット.plb"},
    };
    for (const Case& c : cases) {
        const std::string bytes =
            transferFile(c.version, 100, 0, {{lineText(0, 0, 9, 9), 1}, {lineText(1, 1, 8, 8), 1}},
                         {{members({0, 1}), ""}});
        ASSERT_EQ(paste(*doc, bytes, 1000, 1000, c.path), 0) << c.path;
        // Groups pile up in the one document from row to row, so the newest is groupCount - 1.
        const int32_t g = doc->drawing.groupCount - 1;
        EXPECT_EQ(cp932ToUtf8(doc->drawing.groupNames[g]), c.name);
        EXPECT_EQ(doc->working.selectionCount, 2);
    }
}

TEST_F(TransferFileTest, TheHeaderNameNamesTheFirstGroupWithoutAName) {
    std::string bytes =
        transferFile(4, 100, 0, {{lineText(0, 0, 9, 9), 1}, {lineText(1, 1, 8, 8), 2}},
                     {{members({0}), ""}, {members({1}), ""}});
    // The search starts at byte 11 to pass the magic's own newline. None of the header's numbers
    // here contains a newline byte, so it finds the empty name line at byte 19.
    bytes.replace(bytes.find("\n", 11), 1, "part\n");
    ASSERT_EQ(paste(*doc, bytes), 0);
    EXPECT_EQ(doc->drawing.groupNames[1], "part");
    EXPECT_EQ(doc->drawing.groupNames[2], "");
}

TEST_F(TransferFileTest, ALongTextAndAFarFigureTravelUnchanged) {
    Figure text;
    text.kind = KindText;
    text.x1 = 100;
    text.y1 = 200;
    text.size = 35;
    text.text = utf8ToCp932(std::string(470, 'x') + "漢字");
    const int32_t slot = place(text);
    ASSERT_GE(doc->drawing.figureTexts[slot].size(), 500u);
    const std::string bytes = copy({slot}, 0, 0, true);
    ASSERT_EQ(paste(*second, bytes), 0);
    EXPECT_EQ(second->drawing.figureTexts[0], doc->drawing.figureTexts[slot]);
}

TEST_F(TransferFileTest, MembersNamingNothingInTheFileAreLeftOutAndTold) {
    // The explicit length keeps the zero byte, at which a plain literal would end. A member takes
    // two bytes: the first pair reads as 0, the second holds the zero byte and is dropped.
    const std::string zeroInside = std::string("\x01\x01\x00\x01", 4);
    struct Case {
        const char* name;
        std::string list;
        std::vector<int32_t> kept; // drawing member values
    };
    const Case cases[] = {
        {"a record beyond the file", members({0, 2}), {0}},
        {"a group not yet read", members({0, GroupIdBase + 1}), {0}},
        {"a group number zero", members({GroupIdBase, 1}), {1}},
        {"a value between slots and groups", members({15000, 1}), {1}},
        {"a zero byte", zeroInside, {0}},
        {"an odd length", members({1}) + "\x05", {1}},
    };
    for (const Case& c : cases) {
        auto into = std::make_unique<CPlandraxDoc>(host, program);
        into->sheet.scaleDenominator = 100;
        host.messages.clear();
        const std::string bytes = transferFile(
            4, 100, 0, {{lineText(0, 0, 9, 9), 1}, {lineText(1, 1, 8, 8), 1}}, {{c.list, "g"}});
        EXPECT_EQ(paste(*into, bytes), 0) << c.name;
        EXPECT_EQ(memberValues(into->drawing.groupMembers[1]), c.kept) << c.name;
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"部品グループ化が未完全です。"})
            << c.name;
    }
}

TEST_F(TransferFileTest, DamagedFilesStopTheReadingAndKeepWhatWasPlaced) {
    // Byte positions in this file: count at 11, scale at 13, placement at 15, a zero field at 17,
    // the empty name's newline at 19 and the first record at 20. The last two bytes are the
    // closing zero length.
    const std::string good = transferFile(4, 100, 0, {{lineText(0, 0, 9, 9), 0}}, {});
    struct Case {
        const char* name;
        std::string bytes;
        int32_t placed;
    };
    // With a count of 2 and one record, the second record would begin at the "BL" of BLOCKDATA, a
    // length of 0x424C = 16972, far above 999. Group lists are read after the figures, so damage
    // there leaves the one figure placed.
    const Case cases[] = {
        {"unknown magic", "PLXCADTMP5\n" + good.substr(11), 0},
        {"empty", "", 0},
        {"count above 10000", "PLXCADTMP4\n" + be(10001) + good.substr(13), 0},
        {"header cut short", good.substr(0, 16), 0},
        {"record longer than 999", good.substr(0, 20) + be(1000) + be(0), 0},
        {"group beyond 1000", good.substr(0, 20) + be(5) + be(1001) + "  0\nL", 0},
        {"record cut short", good.substr(0, 20) + be(50) + be(0) + "abc", 0},
        {"second record missing", "PLXCADTMP4\n" + be(2) + good.substr(13), 1},
        {"group list longer than 1998",
         good.substr(0, good.size() - 2) + be(2000) + std::string(2000, '\x01'), 1},
        {"group list cut short", good.substr(0, good.size() - 2) + be(8) + "\x01\x01", 1},
    };
    for (const Case& c : cases) {
        auto into = std::make_unique<CPlandraxDoc>(host, program);
        into->sheet.scaleDenominator = 100;
        EXPECT_EQ(paste(*into, c.bytes), -1) << c.name;
        EXPECT_EQ(into->drawing.figureCount, c.placed) << c.name;
        EXPECT_EQ(into->drawing.groupCount, 1) << c.name;
        into->clearSelection();
        into->undo();
        for (int32_t s = 0; s < c.placed; ++s) {
            EXPECT_EQ(into->drawing.slotGroup[s], -1) << c.name;
        }
    }
}

TEST_F(TransferFileTest, APasteStopsAtTheFigureAndGroupLimits) {
    const std::string three = transferFile(
        4, 100, 0,
        {{lineText(0, 0, 9, 9), 1}, {lineText(1, 1, 8, 8), 1}, {lineText(2, 2, 7, 7), 0}},
        {{members({0, 1}), "g"}, {members({2}), "h"}});
    doc->drawing.figureCount = PLOTMAX - 2;
    ASSERT_EQ(paste(*doc, three), -1);
    EXPECT_EQ(doc->drawing.figureCount, PLOTMAX);
    EXPECT_EQ(host.messageTexts(),
              std::vector<std::string>{"図形が10000個を超えるので、貼り付けを途中で止めました。"});

    host.messages.clear();
    // groupCount is the next free number, so one group still fits: "g" takes number GroupMax and
    // "h" is refused. All three figures are in by then, since figure records come before the
    // groups.
    second->drawing.groupCount = GroupMax;
    ASSERT_EQ(paste(*second, three), -1);
    EXPECT_EQ(second->drawing.figureCount, 3);
    EXPECT_EQ(second->drawing.groupCount, GroupMax + 1);
    EXPECT_EQ(memberValues(second->drawing.groupMembers[GroupMax]), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(
        host.messageTexts(),
        std::vector<std::string>{"グループが999個を超えるので、貼り付けを途中で止めました。"});
    second->clearSelection();
    second->undo();
    EXPECT_EQ(second->drawing.groupState[GroupMax], -1);
    EXPECT_EQ(second->drawing.slotGroup[0], -1);
}

TEST_F(TransferFileTest, AllZeroPointsAreToldOnce) {
    const std::string bytes =
        transferFile(4, 100, 10000, {{lineText(0, 0, 0, 0), 0}, {lineText(0, 0, 0, 0), 0}}, {});
    ASSERT_EQ(paste(*doc, bytes), 0);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"x1,y1,x2,y2 すべて 0 です。"});
    EXPECT_EQ(doc->working.selectionCount, 2);
}

TEST_F(TransferFileTest, TheFileIsWrittenWholeAndSurvivesTheStartUpCleaning) {
    const auto path = transferPath();
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::path(*path).parent_path(), cacheFolder / "plandrax");
    fs::remove(*path);
    EXPECT_FALSE(writeTransfer(*doc, *path, false)); // nothing selected: nothing written
    EXPECT_FALSE(fs::exists(*path));
    const int32_t slot = place(line(0, 0, 100, 0));
    select({slot});
    ASSERT_TRUE(writeTransfer(*doc, *path, false));
    // The cleaning runs between writing and reading, so the read into the second drawing succeeds
    // only if the transfer file was spared.
    removeLeftovers("");
    std::ifstream in(*path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(bytes.starts_with("PLXCADTMP4\n"));
    ASSERT_EQ(readTransfer(*second, *path), 0);
    EXPECT_EQ(second->drawing.figureCount, 1);
    for (const auto& entry : fs::directory_iterator(cacheFolder / "plandrax")) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(SaveTempPrefix));
    }
}

TEST_F(TransferFileTest, FilesThatCannotBeWrittenOrReadAreTold) {
    ScratchFolder folder("transfer");
    const int32_t slot = place(line(0, 0, 100, 0));
    // A figure has to be selected, because writeTransfer also returns false for an empty selection
    // and the missing folder would then not be what is tested.
    select({slot});
    EXPECT_FALSE(writeTransfer(*doc, (folder / "missing" / "x.plb").string(), false));
    EXPECT_EQ(readTransfer(*doc, (folder / "none.plb").string()), -1);
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{"テンポラリファイルが書けません",
                                                             "テンポラリファイルが読めません"}));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Stop);
}

} // namespace
} // namespace plandrax
