// Widget tests of the file menu's recent-file list and of saving under a new name.
#include "app/child_frame.h"
#include "app/command_actions.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "res/command_table.h"

#include <QAction>
#include <QMdiArea>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// The helpers reach the menu through app, so action() and listed() need start() first, while
// drawing() needs just the scratch folder and may run before it. listed() keeps the menu's order
// and the numbered mnemonics, so comparing its result checks order, numbering and length at once.
struct RecentFilesTest : AppTest {
    QAction* action(int command) { return app->mainFrame()->actions().action(command); }
    QStringList listed() {
        QStringList labels;
        for (QAction* a : app->mainFrame()->recentFileActions()) {
            labels << a->text();
        }
        return labels;
    }
    fs::path drawing(const std::string& name) {
        const fs::path path = folder / name;
        savedDrawing(host, path);
        return path;
    }
};

TEST_F(RecentFilesTest, OpenAndSaveFillTheListOfFourAndItOpensThem) {
    start();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(action(CmdRecentFile)->isVisible()); // the greyed item of an empty list
    EXPECT_FALSE(action(CmdRecentFile)->isEnabled());
    // Five files go into a list of four: the newest stands first and a.plc drops out.
    for (const char* name : {"a.plc", "b.plc", "c.plc", "d.plc", "e.plc"}) {
        ASSERT_TRUE(app->openFile(drawing(name).string()));
    }
    EXPECT_EQ(listed(), QStringList({"&1 e.plc", "&2 d.plc", "&3 c.plc", "&4 b.plc"}));
    EXPECT_FALSE(action(CmdRecentFile)->isVisible());
    // The scripted answer of the file dialog has to be in place before the command asks for it.
    host.chosenFiles = {(folder / "saved.plc").string()};
    action(CmdSaveAs)->trigger();
    EXPECT_EQ(listed(), QStringList({"&1 saved.plc", "&2 e.plc", "&3 d.plc", "&4 c.plc"}));
    // The settings already hold the new entry here, while the program is still running.
    EXPECT_EQ(host.settings["Recent File List/File1"], (folder / "saved.plc").string());
    const int windows = int(app->mainFrame()->mdiArea()->subWindowList().size());
    // Index 3 is the fourth entry, c.plc. Its first window is still open, yet choosing it adds
    // another window and moves the entry to the front.
    app->mainFrame()->recentFileActions()[3]->trigger();
    EXPECT_EQ(app->mainFrame()->mdiArea()->subWindowList().size(), windows + 1);
    EXPECT_EQ(app->activeChild()->windowTitle(), QStringLiteral("c.plc"));
    EXPECT_EQ(listed().front(), QStringLiteral("&1 c.plc"));
}

TEST_F(RecentFilesTest, TheListOutlivesTheProgramAndLosesWhatIsGone) {
    const fs::path kept = drawing("kept.plc");
    // The stored list is set up before start(), which reads it. gone.plc is not created on disk.
    host.settings["Recent File List/File1"] = (folder / "gone.plc").string();
    host.settings["Recent File List/File2"] = kept.string();
    start();
    // Start-up lists the entries without dropping the missing file; it goes when opening it fails.
    EXPECT_EQ(listed(), QStringList({"&1 gone.plc", "&2 kept.plc"}));
    app->mainFrame()->recentFileActions()[0]->trigger();
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(listed(), QStringList({"&1 kept.plc"}));
    // The removal is stored too, and the kept file moves up from File2 to File1.
    EXPECT_EQ(host.settings["Recent File List/File1"], kept.string());
}

TEST_F(RecentFilesTest, SaveAsProposesADrawingNameAndTheCaptionsShowOnlyTheNewName) {
    const fs::path dxf = folder / "plan.dxf";
    fs::copy_file(PLANDRAX_TEST_DATA "/app/one_line.dxf", dxf);
    start(dxf);
    ASSERT_EQ(app->activeChild()->windowTitle(), QStringLiteral("plan.dxf"));
    host.chosenFiles = {(folder / "renamed.plc").string()};
    action(CmdSaveAs)->trigger();
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    // The proposed name keeps the stem of plan.dxf and changes the ending to that of a drawing.
    EXPECT_EQ(host.fileDialogs[0].initialName, "plan.plc");
    EXPECT_TRUE(fs::exists(folder / "renamed.plc"));
    EXPECT_EQ(app->activeChild()->windowTitle(), QStringLiteral("renamed.plc"));
    // The main window's title takes in the caption of the maximised child, so it has to follow the
    // rename as well.
    EXPECT_EQ(app->mainFrame()->windowTitle(), QStringLiteral("Plandrax - [renamed.plc]"));
}

} // namespace
} // namespace plandrax
