// Tests of the headless "--export-dxf IN OUT" command.
#include "files/document_io.h"
#include "files/dxf_header.h"
#include "files/whole_file.h"
#include "model/settings.h"
#include "platform/scripted_host.h"
#include "shell/export_dxf_command.h"
#include "tests/support/sample_drawings.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Runs the export command on files in a scratch folder and checks its return code, the text of the
// output file and the error stream together. The inputs are a sample drawing or DXF text written
// on the spot. A return of 0 can still come with a warning, while a return of 1 comes with a
// message naming the file or the reason.
class ExportDxfCommandTest : public ::testing::Test {
protected:
    std::string contentOf(const fs::path& path) {
        std::string error;
        return readWholeFile(path.string(), error).value_or("");
    }

    ScratchFolder folder{"export-dxf"};
};

TEST_F(ExportDxfCommandTest, WritesTheDrawingAsDxf) {
    const fs::path out = folder / "plan.dxf";
    std::ostringstream err;
    ASSERT_EQ(runExportDxfCommand(writeCircleAndText(folder), out.string(), err), 0);
    const std::string dxf = contentOf(out);
    EXPECT_TRUE(dxf.starts_with(DxfCodePageHeader));
    EXPECT_NE(dxf.find(" 0\nCIRCLE\n"), std::string::npos);
    // The text is expected as code page 932 bytes (平面図), unlike the messages on the error stream,
    // which are compared as UTF-8.
    EXPECT_NE(dxf.find(" 1\n\x95\xbd\x96\xca\x90\x7d\n"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

TEST_F(ExportDxfCommandTest, ADxfFileIsReadFittedAndWrittenAgain) {
    const fs::path in = folder / "in.dxf";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the command reads it.
    std::ofstream(in) << "  0\nSECTION\n  2\nHEADER\n  9\n$LIMMAX\n 10\n420\n 20\n297\n"
                         "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                         "  0\nLINE\n 10\n100\n 20\n100\n 11\n500\n 21\n100\n"
                         "  0\nLINE\n 10\n0\n 20\n0\n 11\n0.1\n 21\n0\n  0\nENDSEC\n  0\nEOF\n";
    const fs::path out = folder / "OUT";
    std::ostringstream err;
    ASSERT_EQ(runExportDxfCommand(in.string(), out.string(), err), 0);
    // The first line reaches x = 500, past the limit of 420, and comes out at half size: 100
    // becomes 50 and 500 becomes 250.
    EXPECT_NE(contentOf(out).find("10\n 50.0\n20\n 50.0\n11\n250.0\n"), std::string::npos);
    // At half size the 0.1 line is only 0.05 long, so it is the one item reported as lost.
    EXPECT_EQ(err.str(), "plandrax: 小さ過ぎて消えたアイテム 1 個\n");
}

TEST_F(ExportDxfCommandTest, FailuresGoToStderr) {
    std::ostringstream err;
    EXPECT_EQ(runExportDxfCommand((folder / "none.plc").string(), (folder / "x.dxf").string(), err),
              1);
    EXPECT_NE(err.str().find("none.plc"), std::string::npos);
    const fs::path binary = folder / "binary.dxf";
    std::ofstream(binary) << "AutoCAD Binary DXF\r\n";
    // Emptied so that the next search cannot match the previous message.
    err.str("");
    EXPECT_EQ(runExportDxfCommand(binary.string(), (folder / "x.dxf").string(), err), 1);
    EXPECT_NE(err.str().find("バイナリ形式"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "x.dxf"));
    err.str("");
    // The folder "no" does not exist, so here it is the write that fails, and the message names
    // the output.
    EXPECT_EQ(
        runExportDxfCommand(writeCircleAndText(folder), (folder / "no" / "x.dxf").string(), err),
        1);
    EXPECT_NE(err.str().find("x.dxf"), std::string::npos);
}

} // namespace
} // namespace plandrax
