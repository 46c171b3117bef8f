// Tests of the help commands, their documents and the program's folder paths.
#include "platform/scripted_host.h"
#include "res/command_ids.h"
#include "shell/folder_paths.h"
#include "shell/help_documents.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// The documents are read from the source tree, so these tests check the real texts and need no
// installed copy.
const fs::path HelpSource = fs::path(PLANDRAX_SOURCE_DIR) / "src/res/help";

TEST(HelpDocuments, ElevenCommandsWithFullWidthNames) {
    const std::vector<int> commands = helpCommands();
    ASSERT_EQ(commands.size(), 11u);
    EXPECT_EQ(helpDocumentName(CmdHelpOverview), "ヘルプ１.rtf");
    EXPECT_EQ(helpDocumentName(CmdHelpRefLines), "ヘルプ１０.rtf");
    EXPECT_EQ(helpDocumentName(CmdHelpIniFile), "ヘルプ１１.rtf");
    // A command without a help document gives an empty name.
    EXPECT_EQ(helpDocumentName(CmdAbout), "");
}

TEST(HelpDocuments, EachIsRealRtf) {
    for (int command : helpCommands()) {
        const fs::path path = HelpSource / std::string(helpDocumentName(command));
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_TRUE(text.starts_with("{\\rtf1")) << path;
        EXPECT_NE(text.find("\\fcharset128"), std::string::npos) << path;
        // Unequal counts point to a group left open, as in a document that was cut short.
        // Character set 128 above is RTF's number for Japanese Shift-JIS text.
        EXPECT_EQ(std::count(text.begin(), text.end(), '{'),
                  std::count(text.begin(), text.end(), '}'))
            << path;
        EXPECT_GT(text.size(), 500u) << path;
    }
}

struct HelpOpenTest : ::testing::Test {
    ScriptedHost host;
    ScratchFolder scratch{"help"};
    // This member takes its path from scratch and so has to be declared after it.
    const fs::path empty = scratch.path();
};

TEST_F(HelpOpenTest, OpensTheFirstFoldersCopy) {
    // The folders are searched in order. The first has no such file, so the copy in the second is
    // opened and no message is shown.
    openHelpDocument(host, CmdHelpReshaping, {empty.string(), HelpSource.string()});
    ASSERT_EQ(host.openedDocuments.size(), 1u);
    EXPECT_EQ(host.openedDocuments[0], (HelpSource / "ヘルプ３.rtf").string());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(HelpOpenTest, WithoutADesktopProgramTheDocumentComesAsAPage) {
    host.canOpenDocuments = false;
    // When the host cannot open documents, the text is returned as a page for the program to show
    // itself, titled with the file name.
    const auto page = openHelpDocument(host, CmdHelpIniFile, {HelpSource.string()});
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(page->title, "ヘルプ１１.rtf");
    EXPECT_FALSE(page->text.empty());
    EXPECT_EQ(page->text.find('\\'), std::string::npos); // no RTF control word left
    EXPECT_EQ(page->text.find('{'), std::string::npos);
}

TEST_F(HelpOpenTest, EveryDocumentReadsAsJapaneseText) {
    host.canOpenDocuments = false;
    for (int command : helpCommands()) {
        const auto page = openHelpDocument(host, command, {HelpSource.string()});
        ASSERT_TRUE(page.has_value()) << command;
        EXPECT_NE(page->text.find("。"), std::string::npos) << command;
        EXPECT_EQ(page->text.find("MS Gothic"), std::string::npos) << command; // no font table
        // RTF puts a plain character such as a question mark after each Unicode escape for readers
        // that cannot show it. One left in the page would mean that the reader failed to skip it.
        EXPECT_EQ(page->text.find('?'), std::string::npos) << command; // no Unicode stand-ins
    }
    const auto overview = openHelpDocument(host, CmdHelpOverview, {HelpSource.string()});
    EXPECT_TRUE(overview->text.starts_with("１．概要\n")) << overview->text.substr(0, 40);
}

TEST_F(HelpOpenTest, NamesTheFileWhenItIsMissing) {
    // With the file in none of the folders, nothing is opened and the message has to name it, so
    // that the user knows what to look for.
    openHelpDocument(host, CmdHelpOverview, {empty.string()});
    EXPECT_TRUE(host.openedDocuments.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("ヘルプ１.rtf"), std::string::npos);
}

TEST(FolderPaths, DefaultsAndStoredValues) {
    ScriptedHost host;
    ProgramState program;
    // Nothing is stored yet, so the save path is the desktop and the parts path a folder under
    // home.
    readFolderPaths(program, host, "/home/u/Desktop", "/home/u");
    EXPECT_EQ(program.savePath, "/home/u/Desktop");
    EXPECT_EQ(program.partsPath, "/home/u/Plandrax部品");
    // An empty desktop path falls back to home. The same program state is read into again, so each
    // reading has to replace the earlier paths.
    readFolderPaths(program, host, "", "/home/u");
    EXPECT_EQ(program.savePath, "/home/u");
    // Stored values win over both defaults, even with a desktop path given.
    host.settings = {{"savepath", "/data/plans"}, {"bhinpath", "/data/parts"}};
    readFolderPaths(program, host, "/home/u/Desktop", "/home/u");
    EXPECT_EQ(program.savePath, "/data/plans");
    EXPECT_EQ(program.partsPath, "/data/parts");
    program.savePath = "/elsewhere";
    // Both paths are written under the keys they are read from, so the next reading finds the
    // changed save path and the untouched parts path.
    writeFolderPaths(program, host);
    EXPECT_EQ(host.settings["savepath"], "/elsewhere");
    EXPECT_EQ(host.settings["bhinpath"], "/data/parts");
}

} // namespace
} // namespace plandrax
