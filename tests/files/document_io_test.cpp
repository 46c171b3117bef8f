// Tests of opening and saving documents: modified mark, AppData rule, errors.
#include "files/document_io.h"
#include "files/dxf_header.h"
#include "files/safe_save.h"
#include "files/whole_file.h"
#include "tests/support/document_fixture.h"
#include "tests/support/scratch_folder.h"

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Saves and opens drawings in a scratch folder and checks what the document keeps afterwards: its
// path, its title, its modified mark and the messages shown. The fixture first creates an AppData
// folder inside the scratch folder, so a save there is turned down because of its path and not for
// lack of a folder. Round trips open the saved file in a second document, so nothing left in the
// first can pass for data that was read.
class DocumentIoTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        fs::create_directories(folder / "AppData");
    }

    ScratchFolder folder{"document-io"};
};

TEST_F(DocumentIoTest, SaveCommitsTheSelectionAndClearsTheMark) {
    const int32_t a = place(line(0, 0, 100, 0));
    doc->selectById(a);
    // Changed only in the working selection; the slot still holds 100. The 500 read back later
    // proves that saving wrote the selection into the drawing first.
    doc->working.selection[0].x2 = 500;
    const std::string path = folder / "a.plc";
    ASSERT_TRUE(saveDocument(*doc, path));
    EXPECT_EQ(doc->working.selectionCount, 0);
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(doc->file.title, "a.plc");
    CPlandraxDoc opened(host, program);
    const auto result = openDocument(opened, path);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(opened.drawing.figureTexts[0], doc->drawing.figureTexts[a]);
    // mpara decodes the slot into working.current, so it has to run before the next line reads x2.
    EXPECT_EQ(opened.mpara(0), KindLine);
    EXPECT_EQ(opened.working.current.x2, 500);
    EXPECT_EQ(opened.file.path, path);
    EXPECT_FALSE(opened.isModified());
}

// The figures before the damage stay, but saving must not replace the damaged file with them.
TEST_F(DocumentIoTest, ADamagedFileOpensWithoutItsPath) {
    place(line(0, 0, 100, 0));
    const std::string path = folder / "damaged.plc";
    // The complete bytes are made first and then cut six bytes after the EOF line, so the figure
    // is whole and only the trailer is short.
    const std::string bytes = writeDrawing(*doc, path);
    // Cut inside the group list and the four sheet integers after the EOF line.
    ASSERT_FALSE(safeSave(path, bytes.substr(0, bytes.find("EOF\n") + 4 + 6)));
    CPlandraxDoc opened(host, program);
    const auto result = openDocument(opened, path);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->damaged);
    EXPECT_EQ(opened.drawing.figureCount, 1);
    EXPECT_TRUE(opened.file.path.empty());
    EXPECT_EQ(opened.file.title, "damaged.plc");
}

TEST_F(DocumentIoTest, DxfExportLeavesTheMarkSet) {
    place(line(0, 0, 100, 0));
    // Cleared first, so the mark seen after the export was set by the export itself.
    doc->setModified(false);
    const std::string path = folder / "out.txt";
    // The third argument picks the format; the path ends in .txt and DXF is still written.
    ASSERT_TRUE(writeDocumentFile(*doc, path, ".DXF"));
    EXPECT_TRUE(doc->isModified());
    std::string error;
    EXPECT_TRUE(readWholeFile(path, error)
                    ->starts_with(std::string(DxfCodePageHeader) + doc->drawing.dxfHeader));
}

TEST_F(DocumentIoTest, SavingUnderAppDataDoesNothing) {
    place(line(0, 0, 100, 0));
    const fs::path path = folder / "AppData" / "a.plc";
    EXPECT_FALSE(saveDocument(*doc, path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(doc->isModified());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DocumentIoTest, FailuresAreToldWithTheFileName) {
    const std::string missing = folder / "none.plc";
    EXPECT_FALSE(openDocument(*doc, missing).has_value());
    // The folder "no" does not exist, so the write itself fails. Both failures must be told, in
    // this order.
    EXPECT_FALSE(saveDocument(*doc, folder / "no" / "a.plc"));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_NE(host.messages[0].text.find(missing), std::string::npos);
    EXPECT_NE(host.messages[1].text.find("no/a.plc"), std::string::npos);
}

} // namespace
} // namespace plandrax
