// Tests of the headless "--info FILE" command.
#include "files/document_io.h"
#include "model/settings.h"
#include "platform/scripted_host.h"
#include "shell/info_command.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include <QProcess>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

Figure lineFigure(int32_t x) {
    Figure f;
    f.kind = KindLine;
    f.x1 = x;
    f.x2 = x + 100;
    return f;
}

void commit(CPlandraxDoc& doc, Figure f) {
    f.slot = -1;
    doc.selection[0] = std::move(f);
    doc.selectionCount = 1;
    doc.rikset();
    doc.clearSelection();
}

void groupSlots(CPlandraxDoc& doc, std::initializer_list<int32_t> members) {
    for (int32_t s : members) {
        doc.selectById(s);
    }
    doc.groupSelection();
    doc.clearSelection();
}

// A drawing with deleted figures, dissolved groups 1 and 2 and the live nested groups 3, 4.
std::string writeSample(const fs::path& folder) {
    ScriptedHost host;
    auto doc = std::make_unique<CPlandraxDoc>(host);
    doc->newDrawing();
    for (int i = 0; i < 5; ++i) {
        commit(*doc, lineFigure(100 * i));
    }
    Figure text;
    text.kind = KindText;
    text.text = "\x95\xb6\x8e\x9a"; // 文字
    commit(*doc, text);
    groupSlots(*doc, {0});
    groupSlots(*doc, {1});
    groupSlots(*doc, {2, 4});
    groupSlots(*doc, {2, 5});
    doc->groupNames[4] = "\x95\x94\x95\x69"; // 部品
    doc->selectById(0);
    doc->selectById(1);
    doc->deleteSelection();
    doc->clearSelection();
    doc->bgShown = 1;
    doc->bgPath = "plan.png";
    doc->bgRect = {0, 1500, 2000, 0};
    const std::string path = folder / "sample.plc";
    EXPECT_TRUE(saveDocument(*doc, path));
    return path;
}

class InfoCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) / "plandrax-info";
        fs::create_directories(folder);
        setDefaults();
    }

    fs::path folder;
};

TEST_F(InfoCommandTest, SummarisesTheDrawingAsRead) {
    const std::string path = writeSample(folder);
    std::ostringstream out, err;
    ASSERT_EQ(runInfoCommand(path, out, err), 0);
    const std::string json = out.str();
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
    EXPECT_EQ(json.find("dxfDropped"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

TEST_F(InfoCommandTest, ADxfReportsTheDroppedFigures) {
    const fs::path path = folder / "a.dxf";
    ScriptedHost host;
    std::ofstream(path) << "  0\nSECTION\n  2\nHEADER\n  9\n$LIMMAX\n 10\n420\n 20\n297\n"
                           "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nCIRCLE\n 40\n5\n"
                           "  0\nENDSEC\n  0\nEOF\n";
    std::ostringstream out, err;
    ASSERT_EQ(runInfoCommand(path, out, err), 0);
    EXPECT_NE(out.str().find("\"CIRCLE\": 1"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"dxfDropped\": 0"), std::string::npos) << out.str();
}

TEST_F(InfoCommandTest, AnUnreadableFileFailsOnStderr) {
    std::ostringstream out, err;
    EXPECT_NE(runInfoCommand((folder / "missing.plc").string(), out, err), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("missing.plc"), std::string::npos);
}

TEST_F(InfoCommandTest, TheProgramRunsItWithoutADisplay) {
    const std::string path = writeSample(folder);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PLANDRAX_BINARY),
            {QStringLiteral("--info"), QString::fromStdString(path)});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().contains("\"figureCount\": 4"));
    p.start(QStringLiteral(PLANDRAX_BINARY),
            {QStringLiteral("--info"), QStringLiteral("/no/such.plc")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("/no/such.plc"));
}

} // namespace
} // namespace plandrax
