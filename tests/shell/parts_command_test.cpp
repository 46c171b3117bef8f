// Registering the selection as a part or frame, and placing part files.
#include "files/part_preview.h"
#include "files/parts_browser.h"
#include "files/transfer_file.h"
#include "shell/parts_command.h"
#include "tests/support/document_fixture.h"
#include "tests/support/part_files.h"
#include "tests/support/scratch_folder.h"

#include <fstream>
#include <sstream>

namespace plandrax {
namespace {

// Drives the two part commands on a scripted host: registering the selection as a part or frame
// file, and placing such a file in the drawing. Registering checks the selection first, then finds
// a path, asks before it replaces a file, and writes last. The host supplies the answers and
// chosen files and records messages and dialogs, which is how the tests see where a command
// stopped. Written files are read back through the part preview or compared byte by byte.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PartsCommandTest : public DocumentTest {
protected:
    ScratchFolder folder{"parts-command"};
    // Built from folder, so it has to be declared after it.
    std::filesystem::path part = folder / "part.plb";

    void SetUp() override {
        // The base class creates the document and fills in the program defaults, so it has to run
        // before the parts path is set.
        DocumentTest::SetUp();
        program.partsPath = folder.path().string();
    }

    // Two lines of the drawing, selected; grouped with `grouped`.
    void selectTwoLines(bool grouped) {
        const int32_t a = place(line(100, 100, 300, 100));
        const int32_t b = place(line(100, 200, 300, 200));
        if (grouped) {
            // Ids from GroupIdBase upwards stand for groups and plain ids for slots, so this one
            // id selects both lines.
            select({GroupIdBase + group({a, b})});
        } else {
            select({a, b});
        }
    }
};

TEST_F(PartsCommandTest, NothingSelectedTellsHowToBeginAndWritesNothing) {
    // An empty path makes the command ask for a file, but the empty selection has to stop it
    // before the dialog opens.
    registerPart(*doc, "", false);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{NothingToRegisterMessage});
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(host.fileDialogs.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(PartsCommandTest, LooseFiguresAreGroupedOnlyWhenTheUserAgrees) {
    selectTwoLines(false);
    host.answers = {Answer::No};
    registerPart(*doc, part.string(), false);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{GroupFirstQuestion});
    // The count of an empty drawing is 1, because group numbers start at 1. No group was made
    // here, and the one made below raises it to 2.
    EXPECT_EQ(doc->drawing.groupCount, 1);
    EXPECT_FALSE(std::filesystem::exists(part));
    host.answers = {Answer::Yes};
    registerPart(*doc, part.string(), false);
    EXPECT_EQ(doc->drawing.groupCount, 2);
    const PartPreview written = loadPartPreview(part.string());
    EXPECT_EQ(written.result, 0);
    EXPECT_EQ(written.figures.size(), 2u);
    EXPECT_FALSE(written.isFrame());
}

TEST_F(PartsCommandTest, FiguresOfTwoGroupsAreRefused) {
    const int32_t a = place(line(0, 0, 10, 0));
    const int32_t b = place(line(0, 10, 10, 10));
    const int32_t g = group({a});
    const int32_t h = group({b});
    // One figure from each of two groups: grouping them is not offered, the command refuses
    // outright.
    select({GroupIdBase + g, GroupIdBase + h});
    registerPart(*doc, part.string(), false);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{SeveralGroupsMessage});
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(std::filesystem::exists(part));
}

TEST_F(PartsCommandTest, TheSaveDialogOffersANewPartAndItsCancelChangesNothing) {
    selectTwoLines(true);
    const auto transfer = transferPath();
    ASSERT_TRUE(transfer);
    // A marker that shows whether the transfer file was touched.
    std::ofstream(*transfer, std::ios::binary) << "before";
    // No file has been chosen on the host, which counts as cancelling the dialog.
    registerPart(*doc, "", false);
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_EQ(host.fileDialogs[0].filter, "plb files (*.plb)|*.plb|All files (*.*)|*.*|");
    EXPECT_EQ(host.fileDialogs[0].defaultExtension, "plb");
    EXPECT_EQ(host.fileDialogs[0].initialName, "DATA");
    EXPECT_EQ(host.fileDialogs[0].folder, folder.path().string());
    // The transfer file may be written only after a path is chosen, so a cancelled dialog leaves
    // the last copy in place.
    EXPECT_EQ(bytesOf(*transfer), "before");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    host.chosenFiles = {part.string()};
    registerPart(*doc, "", false);
    // The transfer file holds the part too, as after a copy.
    EXPECT_EQ(bytesOf(*transfer), bytesOf(part));
}

TEST_F(PartsCommandTest, AnExistingPartIsReplacedWholeOnlyWhenTheUserAgrees) {
    // Grouped beforehand, so the only question left is the one about replacing the file.
    selectTwoLines(true);
    std::ofstream(part, std::ios::binary) << "old part";
    host.answers = {Answer::No};
    registerPart(*doc, part.string(), false);
    EXPECT_EQ(
        host.messageTexts(),
        std::vector<std::string>{part.string() + " は、既に存在します。上書きしていいですか？"});
    EXPECT_EQ(bytesOf(part), "old part");
    host.answers = {Answer::Yes};
    registerPart(*doc, part.string(), false);
    EXPECT_EQ(loadPartPreview(part.string()).figures.size(), 2u);
}

TEST_F(PartsCommandTest, AFailedWriteIsToldAndLeavesTheFormerPart) {
    selectTwoLines(true);
    // A folder with the part's name: it exists, so the command asks first, and then it cannot be
    // replaced by a file. That makes the two messages.
    std::filesystem::create_directories(folder / "dir.plb");
    host.answers = {Answer::Yes};
    registerPart(*doc, (folder / "dir.plb").string(), false);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[1].text.starts_with(RewriteErrorMessage));
    EXPECT_EQ(host.messages[1].icon, MessageIcon::Stop);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir.plb"));
}

TEST_F(PartsCommandTest, AFrameKeepsItsSheetPositionAndAPartTheOffsetFromThePivot) {
    for (const bool frame : {false, true}) {
        // Selecting adds to what is already selected, so figures of the first pass could otherwise
        // join the second with a group of their own.
        doc->clearSelection();
        selectTwoLines(true);
        doc->pointer.pivotX = 100;
        doc->pointer.pivotY = 100;
        registerPart(*doc, part.string(), frame);
        const PartPreview written = loadPartPreview(part.string());
        EXPECT_EQ(written.isFrame(), frame);
        ASSERT_EQ(written.figures.size(), 2u);
        // With the pivot at (100, 100), a part stores the first line's x1 as 100 - 100 = 0 and the
        // second line's y1 as 200 - 100 = 100. A frame keeps 100 and 200.
        EXPECT_EQ(written.figures[0].x1, frame ? 100 : 0) << frame;
        EXPECT_EQ(written.figures[1].y1, frame ? 200 : 100) << frame;
    }
}

TEST_F(PartsCommandTest, APlacedPartIsSelectedWithItsGroup) {
    writePartFile(part, partFields({lineFigure(0, 0, 100, 0), lineFigure(0, 50, 100, 50)}));
    // Takes slot 0, so the placed figures get slots 1 and 2 and not the positions they have in the
    // file.
    place(line(0, 0, 10, 10));
    placePartFile(*doc, part.string());
    EXPECT_EQ(doc->drawing.figureCount, 3);
    EXPECT_EQ(doc->working.selectionCount, 2);
    // The part arrives as one new group, and it is number 1 because the drawing had none.
    EXPECT_EQ(doc->drawing.slotGroup[1], 1);
    EXPECT_EQ(doc->drawing.slotGroup[2], 1);
    EXPECT_EQ(host.statusTexts.size(), 1u);
}

TEST_F(PartsCommandTest, EveryVersionIsPreviewedAndPlacedAlike) {
    for (int version = 1; version <= 4; ++version) {
        PartFileFields fields =
            partFields({lineFigure(0, 0, 100, 0), lineFigure(0, 50, 40, 50)}, version);
        writePartFile(part, fields);
        const PartPreview preview = loadPartPreview(part.string());
        EXPECT_EQ(preview.result, 0) << version;
        EXPECT_EQ(preview.figures.size(), 2u) << version;
        // The drawing is kept from pass to pass and grows by two figures each time, so only the
        // difference is compared.
        const int32_t before = doc->drawing.figureCount;
        placePartFile(*doc, part.string());
        EXPECT_EQ(doc->drawing.figureCount - before, 2) << version;
        EXPECT_TRUE(host.messages.empty()) << version;
    }
}

} // namespace
} // namespace plandrax
