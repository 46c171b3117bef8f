// Widget tests of the start-up: drawings named on the command line, missing ones, and the
// order of opening and showing.
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app_test_support.h"

#include <QMdiArea>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

using StartupTest = AppTest;

TEST_F(StartupTest, AMissingDrawingIsToldOnceAndANewDrawingFollows) {
    const fs::path missing = folder / "nowhere.plc";
    // Starts as true so that a callback that never runs fails the check below instead of passing
    // it.
    bool frameShownAtMessage = true;
    // Samples the frame's visibility while the message is being told, because after start() only
    // the final state can be seen.
    host.onMessage = [&](const std::string&) {
        frameShownAtMessage = app->mainFrame() && app->mainFrame()->isVisible();
    };
    start(missing);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, missingStartupDrawingMessage(missing.string()));
    EXPECT_EQ(host.messages[0].text,
              "ファイル " + missing.string() + " が見つかりません。\n新しい図面で始めます。");
    EXPECT_FALSE(frameShownAtMessage); // the drawing is opened before the window shows
    ASSERT_NE(app->activeChild(), nullptr);
    EXPECT_EQ(app->activeChild()->windowTitle(), QStringLiteral("無題1"));
    EXPECT_TRUE(app->mainFrame()->isVisible());
    EXPECT_TRUE(app->activeChild()->isMaximized());
}

TEST_F(StartupTest, EveryNamedDrawingOpensInItsWindowAndNoUntitledOne) {
    const fs::path a = folder / "a.plc";
    const fs::path b = folder / "b.plc";
    // Both files are written before the app exists, so that start-up finds them and has no reason
    // to tell of a missing drawing.
    savedDrawing(host, a);
    savedDrawing(host, b);
    app = std::make_unique<CPlandraxApp>(host);
    ASSERT_TRUE(app->initInstance(
        {QString::fromStdString(a.string()), QString::fromStdString(b.string())}));
    QStringList titles;
    for (QMdiSubWindow* window : app->mainFrame()->mdiArea()->subWindowList()) {
        titles << window->windowTitle();
    }
    // Comparing the whole list checks the number of windows as well as their order:
    // subWindowList() gives creation order by default, so an extra untitled window or a swapped
    // pair fails.
    EXPECT_EQ(titles, QStringList({"a.plc", "b.plc"}));
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
} // namespace plandrax
