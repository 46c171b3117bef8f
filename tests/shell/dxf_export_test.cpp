// Tests of the DXF export command and of the DXF form of the drawing file.
#include "files/document_io.h"
#include "files/drawing_file.h"
#include "files/dxf_form_setting.h"
#include "files/dxf_header.h"
#include "files/safe_save.h"
#include "files/whole_file.h"
#include "shell/dxf_export.h"
#include "tests/support/document_fixture.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <numbers>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Exports drawings built from a few figures and looks for pieces of DXF text in the result. The
// command tests go through exportDxfCommand, with the chooser's file, form and answers queued in
// the scripted host, and read the file back from disk. The tests of the entities call writeDrawing
// instead and need no file. Coordinates are written as a tenth of the drawing's own, so 2000
// appears as 200.0.
class DxfExportTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        path = (folder / "out.dxf").string();
    }

    // A file that is missing or cannot be read gives an empty string, the same as an empty file.
    std::string exported() {
        std::string error;
        return readWholeFile(path, error).value_or("");
    }

    // Builds an arc around the fixed centre 1000, 500. The second point is stored as the centre
    // plus the half axes a and b, and the angles are in radians.
    static Figure arc(int32_t a, int32_t b, double start, double end) {
        Figure f;
        f.kind = KindArc;
        f.x1 = 1000;
        f.y1 = 500;
        f.x2 = 1000 + a;
        f.y2 = 500 + b;
        f.angle1 = start;
        f.angle2 = end;
        return f;
    }

    static size_t count(std::string_view text, std::string_view what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string_view::npos;
             at = text.find(what, at + 1)) {
            // The search goes on one character after the last hit, so hits that share a line
            // break, as with "\nLINE\n" twice in a row, are both counted.
            ++n;
        }
        return n;
    }

    ScratchFolder folder{"dxf-export"};
    std::string path;
};

const char* const Failure = "ファイルを書き込むことが出来ません。既に他のアプリで使用中とか？";

TEST_F(DxfExportTest, WritesTheChosenFileAndLeavesAGuideText) {
    place(line(0, 0, 1000, 0));
    host.chosenFiles = {path};
    exportDxfCommand(*doc, "/home/u/図面");
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_EQ(host.fileDialogs[0].filter, "DXF files (*.dxf)|*.dxf|All files (*.*)|*.*|");
    EXPECT_EQ(host.fileDialogs[0].defaultExtension, "dxf");
    EXPECT_EQ(host.fileDialogs[0].folder, "/home/u/図面");
    EXPECT_EQ(host.fileDialogs[0].initialName, "");
    const std::string file = exported();
    EXPECT_TRUE(file.starts_with(DxfCodePageHeader));
    EXPECT_TRUE(file.ends_with("  0\nENDSEC\n  0\nEOF\n"));
    EXPECT_EQ(doc->viewState.guideText, "DXFファイルを出力しました。");
    // An export is not a save: the drawing still counts as modified and will be asked about on
    // closing.
    EXPECT_TRUE(doc->isModified());
    EXPECT_TRUE(host.messages.empty());
}

// The chooser offers the two forms, starting at the one chosen last; saving under a DXF name
// takes the remembered form too.
TEST_F(DxfExportTest, TheChosenFormIsWrittenAndRemembered) {
    place(line(0, 0, 1000, 0));
    // An empty choice leaves the chooser at the form it starts with. The rows run in order and
    // build on each other: minimal at first, then full is picked, kept by the third row, set back
    // to minimal by the fourth and kept again by the fifth.
    const struct {
        std::deque<size_t> choice;
        bool full;
    } cases[] = {{{}, false}, {{1}, true}, {{}, true}, {{0}, false}, {{}, false}};
    for (const auto& c : cases) {
        host.fileDialogs.clear();
        host.chosenFiles = {path};
        host.chosenChoices = c.choice;
        exportDxfCommand(*doc, "");
        ASSERT_EQ(host.fileDialogs.size(), 1u);
        EXPECT_EQ(host.fileDialogs[0].choices,
                  (std::vector<std::string>{"最小 (従来の形式)", "完全"}));
        // AC1015 is written only in the full form, so finding it tells the two apart.
        EXPECT_EQ(exported().find("AC1015") != std::string::npos, c.full);
        EXPECT_EQ(rememberedDxfForm(host), c.full ? DxfForm::Full : DxfForm::Minimal);
    }
    // No chooser is involved here, so the form can only come from the remembered setting.
    rememberDxfForm(host, DxfForm::Full);
    ASSERT_TRUE(saveDocument(*doc, path));
    EXPECT_NE(exported().find("AC1015"), std::string::npos);
}

TEST_F(DxfExportTest, CancelWritesNothing) {
    exportDxfCommand(*doc, "");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_NE(doc->viewState.guideText, "DXFファイルを出力しました。");
}

TEST_F(DxfExportTest, TheSelectionIsCommittedFirstAndStays) {
    place(line(0, 0, 1000, 0));
    select({0});
    // Only the working copy is changed. The drawing's own line still ends at 1000, which would be
    // exported as 100.0, so finding 200.0 shows that the edit was committed before writing.
    doc->working.selection[0].x2 = 2000;
    host.chosenFiles = {path};
    exportDxfCommand(*doc, "");
    EXPECT_EQ(doc->working.selectionCount, 1);
    EXPECT_NE(exported().find("11\n200.0\n"), std::string::npos);
}

TEST_F(DxfExportTest, OverwriteQuestionsDecide) {
    const struct {
        bool writeProtected;
        std::deque<Answer> answers;
        bool written;
    } cases[] = {
        {false, {Answer::No}, false},
        {false, {Answer::Yes}, true},
        {true, {Answer::Yes}, false}, // No is preselected on the second question
        {true, {Answer::Yes, Answer::Yes}, true},
    };
    for (const auto& c : cases) {
        fs::remove(path);
        // safeSave returns something that tests as true on failure, hence the negated check.
        ASSERT_FALSE(safeSave(path, "old"));
        if (c.writeProtected) {
            // The next pass can still remove the file, as deleting depends on the folder's
            // permissions and not on the file's.
            fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
        }
        host.chosenFiles = {path};
        host.answers = c.answers;
        host.messages.clear();
        exportDxfCommand(*doc, "");
        EXPECT_EQ(exported() != "old", c.written) << c.writeProtected << c.answers.size();
        // A protected file asks both questions even where the first answer was the only one
        // queued; the second then falls to its preselected button.
        EXPECT_EQ(host.messages.size(), c.writeProtected ? 2u : 1u);
    }
}

TEST_F(DxfExportTest, AFileThatCannotBeWrittenIsTold) {
    // The missing folder makes the write fail. As no such file exists, there is no overwrite
    // question and the failure is the only message.
    host.chosenFiles = {(folder / "missing" / "out.dxf").string()};
    exportDxfCommand(*doc, "");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{Failure});
    EXPECT_EQ(host.messages[0].icon, MessageIcon::None);
    EXPECT_NE(doc->viewState.guideText, "DXFファイルを出力しました。");
}

TEST_F(DxfExportTest, ANameWithoutTheExtensionStillGetsTheDxfForm) {
    place(line(0, 0, 1000, 0));
    path = (folder / "plan.txt").string();
    host.chosenFiles = {path};
    exportDxfCommand(*doc, "");
    // The export command sets the form, not the name: the text is DXF although the file is called
    // plan.txt.
    EXPECT_NE(exported().find("ENTITIES\n 0\nLINE\n5\n"), std::string::npos);
}

TEST_F(DxfExportTest, BoxAndDimensionExportAsFourLines) {
    place(box(100, 100, 500));
    place([] {
        Figure f;
        f.kind = KindDimension;
        f.text = "#";
        return f;
    }());
    const std::string file = writeDrawing(*doc, ".DXF");
    // All four come from the box, so the dimension adds neither a LINE nor an entity of its own.
    EXPECT_EQ(count(file, "\nLINE\n"), 4u);
    EXPECT_EQ(count(file, "DIMENSION"), 0u);
    // Corners 1 → 2 → 3 → 4 → 1, with consecutive handles.
    EXPECT_NE(file.find("10\n 10.0\n20\n 10.0\n11\n 60.0\n21\n 10.0\n"), std::string::npos);
    // The side that closes the box, from corner 4 back to corner 1. The box starts at 100, 100
    // with sides of 500, so its corners lie at 10.0 and 60.0 in the file.
    EXPECT_NE(file.find("10\n 10.0\n20\n 60.0\n11\n 10.0\n21\n 10.0\n"), std::string::npos);
}

TEST_F(DxfExportTest, EllipsesArcsHandlesAndWidths) {
    Figure wide = line(0, 0, 100, 0);
    wide.lineWidth = 5;
    place(wide);
    // Equal start and end angles stand for the full turn, not for an arc of no length. It is
    // written as a CIRCLE, with the radius taken from the first half axis: 200 gives 20.0, and the
    // 100 does not show.
    place(arc(200, 100, 0.5, 0.5)); // a whole ellipse
    place(arc(200, 200, std::numbers::pi / 2, std::numbers::pi));
    // Sets the program-wide counter to a known value, so the handles can be foretold whatever ran
    // before. It is raised before each use: the second figure gets 1A2 and the third 1A3, where an
    // arc's handle has a C added.
    entityHandleCounter = 0x1A0;
    const std::string file = writeDrawing(*doc, ".DXF");
    // The line width is written as the colour number, group 62, so a width of 5 gives 5.
    EXPECT_NE(file.find("62\n   5\n"), std::string::npos);
    EXPECT_NE(file.find(" 0\nCIRCLE\n5\n1A2\n8\n1\n 6\nCONTINUOUS\n62\n   1\n10\n100.0\n20\n 50.0\n"
                        "40\n 20.0\n"),
              std::string::npos);
    EXPECT_NE(file.find(" 0\nARC\n5\n1A3C\n"), std::string::npos);
    // The counter is program-wide: the next export carries other handles.
    const std::string again = writeDrawing(*doc, ".DXF");
    EXPECT_EQ(again.find("5\n1A3C\n"), std::string::npos);
    // The second export goes on with 1A4 and 1A5, so its arc gets 1A6 and the C.
    EXPECT_NE(again.find("5\n1A6C\n"), std::string::npos);
}

} // namespace
} // namespace plandrax
