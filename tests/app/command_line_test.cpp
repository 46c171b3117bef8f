// Tests of the headless command line as the program runs it.
#include "app/command_line.h"
#include "tests/support/sample_drawings.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

#include <QProcess>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 (std::string("plandrax-command-line-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        setDefaults();
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(CommandLineTest, TheCommandLineNeedsTwoFiles) {
    std::ostringstream out, err;
    EXPECT_EQ(runHeadlessCommand({"--export-dxf", "a.plc"}, out, err), 2);
    EXPECT_EQ(err.str(), "Usage: plandrax --export-dxf IN OUT\n");
    const fs::path target = folder / "cli.dxf";
    EXPECT_EQ(
        runHeadlessCommand({"--export-dxf", writeCircleAndText(folder), target.string()}, out, err),
        0);
    EXPECT_TRUE(fs::exists(target));
}

TEST_F(CommandLineTest, TheProgramRunsItWithoutADisplay) {
    const std::string path = writeInfoSample(folder);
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
