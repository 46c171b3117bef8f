// Tests of the headless command line as the program runs it: forms, exits and messages.
#include "app/command_line.h"
#include "tests/support/sample_drawings.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include <QImage>
#include <QProcess>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Checks the headless commands in two ways: inside the test process, by calling runHeadlessCommand
// with string streams, and as a real child process whose display variables are taken out of its
// environment. Both ways end in an exit code and two texts, which Outcome carries so that tests
// can compare them alike. Each fixture works in a scratch folder of its own, where the tests put
// inputs and look for outputs. Exit code 0 is expected for success, 2 for wrong usage and 1 for a
// file that cannot be read or written.
class CommandLineTest : public ::testing::Test {
protected:
    ScratchFolder folder{"command-line"};
};

TEST_F(CommandLineTest, TheCommandLineNeedsTwoFiles) {
    std::ostringstream out, err;
    // One file is given where two are needed. The error text is compared before the second call,
    // because both calls write to the same streams.
    EXPECT_EQ(runHeadlessCommand({"--export-dxf", "a.plc"}, out, err), 2);
    EXPECT_EQ(err.str(), "Usage: plandrax --export-dxf IN OUT [--full]\n");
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
    // A child process inherits the environment of the test run, so a platform or display set there
    // would hide that the command needs one.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PLANDRAX_BINARY),
            {QStringLiteral("--info"), QString::fromStdString(path)});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().contains("\"figureCount\": 4"));
    // The finished process object is started again and keeps the environment set above, so the
    // failing case also runs without a display.
    p.start(QStringLiteral(PLANDRAX_BINARY),
            {QStringLiteral("--info"), QStringLiteral("/no/such.plc")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("/no/such.plc"));
}

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

Outcome run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const auto code = runHeadlessCommand(args, out, err);
    // An empty result becomes -1, which cannot be mistaken for the exit codes 0, 1 and 2 that the
    // tests expect.
    return {code.value_or(-1), out.str(), err.str()};
}

// The program itself, without any display to fall back on.
Outcome runProgram(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    // Qt can also use a Wayland session, so that variable has to go as well as the X11 one.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PLANDRAX_BINARY), args);
    if (!p.waitForFinished(30000)) {
        // A hanging program is ended after 30 seconds, and the second wait lets it be gone before
        // the process object is destroyed.
        p.kill();
        p.waitForFinished();
    }
    return {p.exitCode(), p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

struct HeadlessCommand : ::testing::Test {
    ScratchFolder folder{"headless"};
    fs::path scratch(const std::string& name) const { return folder / name; }
};

TEST_F(HeadlessCommand, HelpInBothSpellingsPrintsTheUsage) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Outcome r = runProgram({option});
        EXPECT_EQ(r.code, 0) << option.toStdString();
        // Help that was asked for belongs on standard output. The next test expects the same text
        // on the error stream, after a line naming the option.
        EXPECT_EQ(r.out, commandLineUsage()) << option.toStdString();
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(HeadlessCommand, UnknownOptionsPrintTheUsageAndExit2) {
    for (const QString& option : {QStringLiteral("-x"), QStringLiteral("--no-such-option")}) {
        const Outcome r = runProgram({option});
        EXPECT_EQ(r.code, 2) << option.toStdString();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "plandrax: unknown option " + option.toStdString() + "\n" + commandLineUsage());
    }
}

TEST_F(HeadlessCommand, InputsThatAreNoDrawingFailWithoutWritingAnything) {
    // The junk bytes need an explicit length: built from the bare literal, the string would end at
    // the zero in second place and hold one byte.
    const std::pair<std::string, std::string> inputs[] = {
        {"empty.plc", ""},
        {"junk.bin", std::string("\x89\x00\xff\xfe\x01garbage\x00\x7f", 15)},
        {"notes.txt", "A shopping list\nmilk\nbread\n"},
        {"numbers.plc", "0\n1\n2\n3\n"},
    };
    for (const auto& [name, bytes] : inputs) {
        const fs::path in = scratch(name);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a command reads them.
        std::ofstream(in, std::ios::binary) << bytes;
        const std::string expected =
            "plandrax: " + in.string() + " is neither a Plandrax drawing nor a DXF file\n";
        const std::vector<std::vector<std::string>> commands = {
            {"--info", in.string()},
            {"--export-dxf", in.string(), scratch("out.dxf").string()},
            {"--export-png", in.string(), scratch("out.png").string()},
            {"--export-pdf", in.string(), scratch("out.pdf").string()},
        };
        for (const auto& command : commands) {
            // The output names are shared by all inputs, so a file left by an earlier round would
            // be blamed on a later one. Removing a file that is not there is no error.
            fs::remove(scratch("out.dxf"));
            fs::remove(scratch("out.png"));
            fs::remove(scratch("out.pdf"));
            const Outcome r = run(command);
            EXPECT_EQ(r.code, 1) << name << " " << command[0];
            EXPECT_EQ(r.out, "") << name << " " << command[0];
            EXPECT_EQ(r.err, expected) << name << " " << command[0];
            // An export has three words with the output last, while --info has two and names no
            // output to look for.
            if (command.size() == 3) {
                EXPECT_FALSE(fs::exists(command[2])) << name << " " << command[0];
            }
        }
    }
}

TEST_F(HeadlessCommand, AnOutputInAMissingFolderNamesTheFolder) {
    const std::string in = std::string(PLANDRAX_TEST_DATA) + "/app/one_line.dxf";
    for (const std::string option : {"--export-dxf", "--export-png", "--export-pdf"}) {
        const Outcome r = run({option, in, "/no/such/folder/out"});
        EXPECT_EQ(r.code, 1) << option;
        EXPECT_EQ(r.err, "plandrax: the folder /no/such/folder of /no/such/folder/out does "
                         "not exist\n")
            << option;
    }
}

// Every edge of the sheet's border lies inside the picture, the bottom one on the last row.
TEST_F(HeadlessCommand, PngHoldsTheWholeSheetBorder) {
    const std::string in = std::string(PLANDRAX_TEST_DATA) + "/display/every_kind.plc";
    const fs::path png = scratch("border.png");
    ASSERT_EQ(run({"--export-png", in, png.string(), "--dpi", "254"}).code, 0);
    const QImage image(QString::fromStdString(png.string()));
    // 254 dots per inch are 10 pixels per millimetre, so 4200 × 2970 pixels cover 420 × 297 mm.
    // The one extra column and row hold the far edges of the border.
    ASSERT_EQ(image.size(), QSize(4201, 2971));
    const QRgb border = qRgb(0, 255, 255);
    for (int x : {5, 1000, 4000}) {
        EXPECT_EQ(image.pixel(x, 0), border) << "top at " << x;
        EXPECT_EQ(image.pixel(x, image.height() - 1), border) << "bottom at " << x;
    }
    for (int y : {5, 1000, 2900}) {
        EXPECT_EQ(image.pixel(0, y), border) << "left at " << y;
        EXPECT_EQ(image.pixel(image.width() - 1, y), border) << "right at " << y;
    }
}

} // namespace
} // namespace plandrax
