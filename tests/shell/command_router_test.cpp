// Tests of command execution: repeating the last command and the DXF-name warning.
#include "platform/scripted_host.h"
#include "shell/command_router.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Runs commands through a CommandRouter whose handlers only note their number in ran, so a test
// can tell what was run, how often and in which order. The router asks for the drawing's path
// through a callback that reads the fixture's path at the time of the call, so a test may change
// it between commands. Warnings end up in the scripted host.
struct RouterTest : ::testing::Test {
    ScriptedHost host;
    std::string path;
    std::vector<int> ran;
    CommandRouter router{host, [this] { return path; }};

    void handle(std::initializer_list<int> commands) {
        for (int c : commands) {
            // c is captured by value, because each handler outlives the loop that makes it.
            router.setHandler(c, [this, c] { ran.push_back(c); });
        }
    }
};

TEST_F(RouterTest, RepeatRunsTheLastCommandAgain) {
    // 57640 gets a handler too, yet ran never shows it: executing that number runs the last
    // command again instead. It does not become the last command either, so it can be given twice
    // in a row.
    handle({32794, 32775, 57640});
    router.execute(32794);
    EXPECT_FALSE(router.repeating());
    router.execute(57640);
    EXPECT_TRUE(router.repeating());
    router.execute(57640);
    EXPECT_EQ(ran, (std::vector<int>{32794, 32794, 32794}));
    EXPECT_EQ(router.lastCommand(), 32794);
    router.execute(32775);
    EXPECT_FALSE(router.repeating());
    EXPECT_EQ(router.lastCommand(), 32775);
}

TEST_F(RouterTest, AttributeBoxesAreNotRememberedThemselves) {
    handle({32794, 32910});
    router.execute(32794);
    router.execute(32910);
    // 32910 has a handler here, but executing it leaves 32794 as the command to repeat.
    EXPECT_EQ(router.lastCommand(), 32794);
}

TEST_F(RouterTest, CommandsWithoutHandlerDoNothing) {
    EXPECT_FALSE(router.hasHandler(32775));
    router.execute(32775);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(router.dispatch(32775));
    handle({32775});
    EXPECT_TRUE(router.hasHandler(32775));
    EXPECT_TRUE(router.dispatch(32775));
}

TEST_F(RouterTest, SavingUnderADxfNameWarnsThenSaves) {
    handle({57603, 57604});
    // Two commands warn, in either letter case of the suffix. An empty path, another command or a
    // name without the dot, such as /tmp/dxf, does not.
    const struct {
        std::string path;
        int command;
        bool warned;
    } cases[] = {
        {"/tmp/a.dxf", 57603, true}, {"/tmp/A.DXF", 57604, true},  {"/tmp/a.plc", 57603, false},
        {"", 57603, false},          {"/tmp/a.dxf", 32775, false}, {"/tmp/dxf", 57603, false},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        ran.clear();
        path = c.path;
        router.execute(c.command);
        ASSERT_EQ(host.messages.size(), c.warned ? 1u : 0u) << c.path;
        if (c.warned) {
            EXPECT_EQ(host.messages[0].text, DxfNameWarning);
            // The warning asks nothing that could stop the command: it still runs, exactly once.
            EXPECT_EQ(ran, std::vector<int>{c.command});
        }
    }
}

TEST_F(RouterTest, RepeatedSaveWarnsToo) {
    handle({57603});
    path = "/x/y.Dxf";
    router.execute(57603);
    router.execute(57640);
    EXPECT_EQ(host.messages.size(), 2u);
}

} // namespace
} // namespace plandrax
