// Tests of the settings defaults and the settings file reader.
#include "model/program_state.h"
#include "model/settings.h"
#include "tests/support/scratch_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace plandrax {
namespace {

// Checks how a ProgramState gets its settings. setDefaults fills it first, then readSettingsText
// applies lines made of a number and a value, or of an F number and a font name, on top of what is
// there. readSettingsFile does the same from disk and returns a message when it refuses a path.
// SetUp gives each test fresh defaults, and a loop that reuses program must call setDefaults
// again, because lines that are not accepted leave old values standing.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { setDefaults(program); }

    ProgramState program;
};

TEST_F(SettingsTest, Defaults) {
    EXPECT_EQ(program.Settings[SetNewFigureSize], 200);
    EXPECT_EQ(program.Settings[SetLineWidth], 3);
    EXPECT_EQ(program.Settings[SetArcStart], 270);
    EXPECT_EQ(program.Settings[SetTinyThreshold], 10);
    EXPECT_EQ(program.Settings[SetWidthRatio], 80);
    EXPECT_EQ(program.Settings[2], 1);
    EXPECT_EQ(program.Settings[SetPaperKind], 0);
    EXPECT_EQ(program.defaultFontFaces[1], DefaultFontFace);
    EXPECT_EQ(program.defaultFontFaces[2], "");
    EXPECT_EQ(entityHandleCounter, 256);
}

TEST_F(SettingsTest, NumberLines) {
    readSettingsText(program, "12 150\n17 120\n26 FF0000\n04 50\n");
    EXPECT_EQ(program.Settings[SetNewFigureSize], 150);
    EXPECT_EQ(program.Settings[SetWidthRatio], 120);
    EXPECT_EQ(program.Settings[SetSelectionColour], 0xFF0000);
    EXPECT_EQ(program.Settings[SetGridPitch], 50);
}

TEST_F(SettingsTest, NinetyNineEndsTheReading) {
    // The 99 line stops the reader without undoing earlier lines: 12 has taken effect, while 13 is
    // not reached and the radius keeps its default of 100.
    readSettingsText(program, "12 150\n99 end\n13 7\n");
    EXPECT_EQ(program.Settings[SetNewFigureSize], 150);
    EXPECT_EQ(program.Settings[SetNewRadius], 100);
}

TEST_F(SettingsTest, CrLfLineEnds) {
    readSettingsText(program, "12 150\r\n26 00FF00\r\nF02 IPAGothic  'comment\r\n");
    EXPECT_EQ(program.Settings[SetNewFigureSize], 150);
    EXPECT_EQ(program.Settings[SetSelectionColour], 0x00FF00);
    EXPECT_EQ(program.defaultFontFaces[2], "IPAGothic");
}

TEST_F(SettingsTest, FontLines) {
    // The apostrophe ends a font name. Spaces just before it are dropped, spaces inside the name
    // stay, and a line without an apostrophe leaves its entry unchanged.
    readSettingsText(program, "F02 Face Two  'first\n"
                              "F03 \x82\x6c\x82\x72 \x96\xbe\x92\xa9 'apostrophe ends it\n"
                              "F04 NoEnd\n");
    EXPECT_EQ(program.defaultFontFaces[2], "Face Two");
    EXPECT_EQ(program.defaultFontFaces[3], "\x82\x6c\x82\x72 \x96\xbe\x92\xa9");
    EXPECT_EQ(program.defaultFontFaces[4], "");
}

TEST_F(SettingsTest, LaterFontLineEndsTheList) {
    // Storing entry n also empties entry n + 1, which closes the list there. The second F02
    // therefore clears entry 3 but leaves C in entry 4, beyond the gap.
    readSettingsText(program, "F02 A  '\nF03 B  '\nF04 C  '\nF02 D  '\n");
    EXPECT_EQ(program.defaultFontFaces[2], "D");
    EXPECT_EQ(program.defaultFontFaces[3], "");
    EXPECT_EQ(program.defaultFontFaces[4], "C");
}

TEST_F(SettingsTest, JunkIsIgnored) {
    const std::string overlongName = "F05 " + std::string(40, 'x') + "  '";
    std::string doubleByteName = "F06 x";
    for (int i = 0; i < 20; ++i) {
        doubleByteName += "\x82\xa0";
    }
    doubleByteName += "  '";
    readSettingsText(program, "F01 Not allowed  '\nF21 Too far  '\n123 4\n5 5\n14\n14 x\n"
                              "15 99999999999999\n" +
                                  overlongName + "\n" + doubleByteName + "\n\x01\xff\n" + "F07 " +
                                  std::string(300, 'y') + "  '\n");
    EXPECT_EQ(program.defaultFontFaces[1], DefaultFontFace);
    EXPECT_EQ(program.Settings[SetLineWidth], 3);
    EXPECT_EQ(program.Settings[SetFont], 1);
    EXPECT_EQ(program.defaultFontFaces[5], std::string(29, 'x'));
    // Names are cut to 29 bytes. Here that is the x plus 14 of the 20 two-byte characters, 1 + 28,
    // so the cut falls between characters.
    EXPECT_EQ(program.defaultFontFaces[6].size(), 29u);
    EXPECT_EQ(program.defaultFontFaces[7], "");
}

TEST_F(SettingsTest, FileOnDiskAndMissingFile) {
    const ScratchFolder folder("settings");
    const std::string path = folder / "Plandrax.ini";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the reader opens the file.
    std::ofstream(path, std::ios::binary) << "13 250\r\n";
    EXPECT_EQ(readSettingsFile(program, path), std::nullopt);
    EXPECT_EQ(program.Settings[SetNewRadius], 250);
    std::remove(path.c_str());
    // A missing file is not an error and does not reset anything, so the 250 from the first read
    // remains.
    EXPECT_EQ(readSettingsFile(program, path), std::nullopt);
    EXPECT_EQ(program.Settings[SetNewRadius], 250);
}

// Values beyond what a setting can mean are held at the nearest end of its range, so that no
// product of them can overflow where they are used.
TEST_F(SettingsTest, ValuesAreClampedToTheirRanges) {
    // These lines have no line end, so the last line of a text must be read without one. The final
    // row shows that a setting without a range, 40, takes the full 32-bit value.
    const struct {
        const char* line;
        int index;
        int32_t value;
    } cases[] = {
        {"04 2147483647", SetGridPitch, 5940},
        {"04 -5", SetGridPitch, 0},
        {"20 2147483647", SetAlignment, 2},
        {"20 -2147483648", SetAlignment, 0},
        {"11 9", SetLineType, 5},
        {"12 -1", SetNewFigureSize, 1},
        {"14 100000", SetLineWidth, 99},
        {"15 21", SetFont, 20},
        {"16 0", SetTextHeight, 5},
        {"17 1", SetWidthRatio, 10},
        {"18 7200", SetTextAngle, 360},
        {"19 2147483647", SetSpacing, 1000},
        {"21 -1000", SetArcStart, -360},
        {"25 99999", SetDimTextHeight, 990},
        {"26 -FFFFF", SetSelectionColour, 0},
        {"27 2147483647", SetTinyThreshold, 5940},
        {"12 150", SetNewFigureSize, 150},
        {"40 2147483647", 40, 2147483647},
    };
    for (const auto& c : cases) {
        setDefaults(program);
        readSettingsText(program, c.line);
        EXPECT_EQ(program.Settings[c.index], c.value) << c.line;
    }
}

// Only a regular file of sane size is read: a folder, a named pipe, a device or a link to one
// would abort, block or exhaust memory. The defaults stay and the caller is told once.
TEST_F(SettingsTest, OnlyARegularFileOfSaneSizeIsRead) {
    namespace fs = std::filesystem;
    const ScratchFolder dir("settings");
    fs::create_directories(dir / "folder.ini");
    // Opening a pipe for reading blocks until a writer appears, so a reader that opened this one
    // before checking its type would hang the test.
    ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.ini");
    // The first line is valid on purpose: if the radius stays 100, the file was refused before any
    // of it was applied.
    std::ofstream(dir / "huge.ini", std::ios::binary) << "13 250\n" << std::string(1 << 20, ' ');
    for (const char* name : {"folder.ini", "fifo.ini", "zero.ini", "huge.ini"}) {
        setDefaults(program);
        const auto told = readSettingsFile(program, (dir / name).string());
        ASSERT_TRUE(told.has_value()) << name;
        EXPECT_TRUE(
            told->starts_with("設定ファイル " + (dir / name).string() + " を読み込めません"))
            << *told;
        EXPECT_TRUE(told->ends_with("既定の設定で始めます。")) << *told;
        EXPECT_EQ(program.Settings[SetNewRadius], 100) << name;
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace plandrax
