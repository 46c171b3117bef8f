// Tests of command execution: repeating the last command and the DXF-name warning.
#include "platform/scripted_host.h"
#include "res/command_ids.h"
#include "shell/command_router.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

struct RouterTest : ::testing::Test {
    ScriptedHost host;
    std::string path;
    std::vector<int> ran;
    // The router asks for the path through this function whenever it needs it, so a test can
    // change path after the router is built.
    CommandRouter router{host, [this] { return path; }};

    void handle(std::initializer_list<int> commands) {
        for (int c : commands) {
            // The number is captured by value, as the handler runs long after the loop variable is
            // gone.
            router.setHandler(c, [this, c] { ran.push_back(c); });
        }
    }
};

TEST_F(RouterTest, RepeatRunsTheLastCommandAgain) {
    // The repeat command has a handler here too, yet its number never appears in ran: the router
    // replaces it with the remembered command, which also stays the last command.
    handle({CmdLineWidth0_5mm, CmdPlaceLineRight, CmdRepeat});
    router.execute(CmdLineWidth0_5mm);
    EXPECT_FALSE(router.repeating());
    router.execute(CmdRepeat);
    EXPECT_TRUE(router.repeating());
    router.execute(CmdRepeat);
    EXPECT_EQ(ran, (std::vector<int>{CmdLineWidth0_5mm, CmdLineWidth0_5mm, CmdLineWidth0_5mm}));
    EXPECT_EQ(router.lastCommand(), CmdLineWidth0_5mm);
    router.execute(CmdPlaceLineRight);
    EXPECT_FALSE(router.repeating());
    EXPECT_EQ(router.lastCommand(), CmdPlaceLineRight);
}

TEST_F(RouterTest, AttributeBoxesAreNotRememberedThemselves) {
    handle({CmdLineWidth0_5mm, CmdLineWidthBox});
    router.execute(CmdLineWidth0_5mm);
    router.execute(CmdLineWidthBox);
    EXPECT_EQ(router.lastCommand(), CmdLineWidth0_5mm);
}

TEST_F(RouterTest, CommandsWithoutHandlerDoNothing) {
    EXPECT_FALSE(router.hasHandler(CmdPlaceLineRight));
    router.execute(CmdPlaceLineRight);
    EXPECT_TRUE(ran.empty());
    // execute passes over a command without a handler silently, while dispatch tells its caller
    // whether one was found.
    EXPECT_FALSE(router.dispatch(CmdPlaceLineRight));
    handle({CmdPlaceLineRight});
    EXPECT_TRUE(router.hasHandler(CmdPlaceLineRight));
    EXPECT_TRUE(router.dispatch(CmdPlaceLineRight));
}

TEST_F(RouterTest, SavingUnderADxfNameWarnsThenSaves) {
    handle({CmdSave, CmdSaveAs});
    // The ending is compared without regard to case and needs its dot, so /tmp/dxf does not warn.
    // Neither does a drawing without a path, nor a command that does not save.
    const struct {
        std::string path;
        int command;
        bool warned;
    } cases[] = {
        {"/tmp/a.dxf", CmdSave, true},
        {"/tmp/A.DXF", CmdSaveAs, true},
        {"/tmp/a.plc", CmdSave, false},
        {"", CmdSave, false},
        {"/tmp/a.dxf", CmdPlaceLineRight, false},
        {"/tmp/dxf", CmdSave, false},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        ran.clear();
        path = c.path;
        router.execute(c.command);
        ASSERT_EQ(host.messages.size(), c.warned ? 1u : 0u) << c.path;
        if (c.warned) {
            EXPECT_EQ(host.messages[0].text, DxfNameWarning);
            // The warning does not stop the save: the handler has still run, exactly once.
            EXPECT_EQ(ran, std::vector<int>{c.command});
        }
    }
}

TEST_F(RouterTest, RepeatedSaveWarnsToo) {
    handle({CmdSave});
    path = "/x/y.Dxf";
    router.execute(CmdSave);
    // The repeat counts as the save it stands for, so the path is checked again and a second
    // message appears.
    router.execute(CmdRepeat);
    EXPECT_EQ(host.messages.size(), 2u);
}

} // namespace
} // namespace plandrax
