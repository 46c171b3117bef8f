// Tests of the headless "--info FILE" command.
#include "files/document_io.h"
#include "model/settings.h"
#include "platform/scripted_host.h"
#include "shell/info_command.h"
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

// Runs the info command on a sample drawing, on small DXF files and on a missing file, and looks
// for pieces of the JSON it prints. The summary goes to one stream and the messages to another, so
// the tests check them apart. Figures that a DXF loses are reported in two ways: a count of
// dropped ones and a tally by type of entities that were not imported.
class InfoCommandTest : public ::testing::Test {
protected:
    ScratchFolder folder{"info"};
};

TEST_F(InfoCommandTest, SummarisesTheDrawingAsRead) {
    const std::string path = writeInfoSample(folder);
    std::ostringstream out, err;
    ASSERT_EQ(runInfoCommand(path, out, err), 0);
    const std::string json = out.str();
    // Searching for pieces leaves the order of the members open, but the spacing inside a piece
    // must match exactly. The figures agree with each other: 3 lines and 1 text make the figure
    // count of 4.
    for (const char* part : {
             "\"paperKind\": 0",
             "\"sheetWidth\": 2970",
             "\"sheetHeight\": 2100",
             "\"scaleDenominator\": 1",
             "\"figureCount\": 4",
             "\"kinds\": {\"LINE\": 3, \"CIRCLE\": 0, \"ARC\": 0, \"TEXT\": 1, "
             "\"LWPOLYLINE\": 0, \"DIMENSION\": 0, \"SPLINE\": 0, \"NONE\": 0}",
             "\"groups\": {\"count\": 2, \"list\": [{\"number\": 1, \"members\": 2, "
             "\"name\": \"\"}, {\"number\": 2, \"members\": 2, \"name\": \"部品\"}]}",
             "\"fonts\": [\"ＭＳ ゴシック\"]",
             "\"dimTextHeight\": 20",
             "\"background\": {\"path\": \"plan.png\", \"left\": 0, \"bottom\": 0, "
             "\"right\": 2000, \"top\": 1500}",
             "\"damaged\": false",
         }) {
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    }
    // The count of dropped figures belongs to DXF input, so the member is left out here, not
    // printed as 0.
    EXPECT_EQ(json.find("dxfDropped"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

TEST_F(InfoCommandTest, ADxfReportsTheDroppedFigures) {
    const fs::path path = folder / "a.dxf";
    ScriptedHost host;
    // The circle has only a radius and no centre, and it still has to count as a figure and not as
    // dropped.
    std::ofstream(path) << "  0\nSECTION\n  2\nHEADER\n  9\n$LIMMAX\n 10\n420\n 20\n297\n"
                           "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nCIRCLE\n 40\n5\n"
                           "  0\nENDSEC\n  0\nEOF\n";
    std::ostringstream out, err;
    ASSERT_EQ(runInfoCommand(path, out, err), 0);
    EXPECT_NE(out.str().find("\"CIRCLE\": 1"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"dxfDropped\": 0"), std::string::npos) << out.str();
}

TEST_F(InfoCommandTest, ADxfReportsTheEntitiesNotImportedByType) {
    const fs::path path = folder / "b.dxf";
    std::string entities = "  0\nLINE\n 10\n1\n 20\n1\n 11\n9\n 21\n1\n";
    // The two images are kept apart by a point, so the tally has to add up by type and not by
    // neighbouring entities.
    for (const char* type : {"IMAGE", "POINT", "IMAGE"}) {
        entities += std::string("  0\n") + type + "\n 10\n1\n 20\n1\n";
    }
    std::ofstream(path) << "  0\nSECTION\n  2\nHEADER\n  9\n$LIMMAX\n 10\n200\n 20\n100\n"
                           "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                        << entities << "  0\nENDSEC\n  0\nEOF\n";
    std::ostringstream out, err;
    ASSERT_EQ(runInfoCommand(path, out, err), 0);
    // The comma is part of the search, since without it a count of 10 or 12 would match too.
    EXPECT_NE(out.str().find("\"figureCount\": 1,"), std::string::npos) << out.str();
    // Entities of types that are not imported are not counted as dropped: three are left out here
    // and dxfDropped stays 0.
    EXPECT_NE(out.str().find("\"dxfDropped\": 0,\n  \"notImported\": {\"IMAGE\": 2, \"POINT\": 1}"),
              std::string::npos)
        << out.str();
    // The same tally goes to the error stream as a warning, although the command returned 0.
    EXPECT_EQ(err.str(), "plandrax: 読み込めなかった図形: IMAGE 2 個, POINT 1 個\n");
}

TEST_F(InfoCommandTest, AnUnreadableFileFailsOnStderr) {
    std::ostringstream out, err;
    EXPECT_NE(runInfoCommand((folder / "missing.plc").string(), out, err), 0);
    // On failure the output stays empty, so a reader never gets half a summary.
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("missing.plc"), std::string::npos);
}

} // namespace
} // namespace plandrax
