// Tests of what a dropped file does.
#include "files/drawing_file.h"
#include "shell/dropped_file.h"
#include "shell/file_names.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Checks how file names alone decide what happens to dropped and command-line files; no file is
// opened. classifyDrop looks only at the first path, while sortStartupFiles sorts all of them into
// drawings and parts. The helpers for extensions are tested at the end.
TEST(DroppedFile, TheFirstFilesExtensionDecides) {
    struct Case {
        std::vector<std::string> paths;
        DropAction action;
    } cases[] = {
        {{}, DropAction::None},
        {{"/d/a.plc"}, DropAction::OpenDrawing},
        {{"/d/a.PLC"}, DropAction::OpenDrawing},
        {{"/d/a.dxf"}, DropAction::OpenDrawing},
        {{"/d/part.Plb"}, DropAction::PlacePart},
        {{"/d/notes.txt", "/d/a.plc"}, DropAction::Refuse},
        {{"/d/a.plc", "/d/notes.txt"}, DropAction::OpenDrawing},
        {{"/d/plc"}, DropAction::Refuse},
        {{"/d.plc/readme"}, DropAction::Refuse},
        {{"/d/a.plc~~"}, DropAction::Refuse},
    };
    for (const Case& c : cases) {
        const DropDecision d = classifyDrop(c.paths);
        EXPECT_EQ(d.action, c.action) << (c.paths.empty() ? "" : c.paths[0]);
        // No path is expected when nothing was dropped. A refused drop does carry its path.
        if (!c.paths.empty()) {
            EXPECT_EQ(d.path, c.paths[0]);
        }
    }
}

TEST(DroppedFile, PartsFilesOnTheCommandLineArePlacedNotOpened) {
    const StartupFiles files = sortStartupFiles({"a.plc", "b.PLB", "c.txt", "d.plb"});
    // Unlike a drop, an unfamiliar extension such as .txt is not refused here but goes with the
    // drawings. Both lists keep the order of the arguments.
    EXPECT_EQ(files.drawings, (std::vector<std::string>{"a.plc", "c.txt"}));
    EXPECT_EQ(files.parts, (std::vector<std::string>{"b.PLB", "d.plb"}));
}

TEST(DroppedFile, RefusalNamesTheFile) {
    EXPECT_EQ(unsuitableFileMessage("/home/u/a.txt"),
              "このファイルは不適合です。\n\n/home/u/a.txt");
}

TEST(FileNames, DxfSuffixIsTheLastFourCharacters) {
    EXPECT_TRUE(isDxfName("a.dxf"));
    // The suffix may be the whole name, so four characters are enough.
    EXPECT_TRUE(isDxfName(".DxF"));
    EXPECT_FALSE(isDxfName("dxf"));
    EXPECT_FALSE(isDxfName("a.dxf~~"));
    EXPECT_EQ(upperExtension("/a.b/c.plb"), "PLB");
    // The dot in the folder's name must not be taken for the start of an extension.
    EXPECT_EQ(upperExtension("/a.b/c"), "");
}

} // namespace
} // namespace plandrax
