// Widget tests of the drawing windows: several drawings at once, each window maximised, also
// after another closes; the window menu arranges and switches them.
#include "app/child_frame.h"
#include "app/command_actions.h"
#include "app/drawing_windows.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "interaction/rectangle_selection.h"
#include "res/command_table.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace plandrax {
namespace {

// Opens several drawings in one program and checks the titles, sizes and active window of the MDI
// area. start() without a file already opens 無題1, so that title leads the lists, which run in the
// order the windows were created. Tests add windows through the new, open and new-window commands
// and remove them through closeActive() or closeDrawing(). A closed window leaves the area for
// good only once its deferred delete has been delivered.
struct DrawingWindowsTest : AppTest {
    QMdiArea* area() { return app->mainFrame()->mdiArea(); }
    QAction* action(int command) { return app->mainFrame()->actions().action(command); }
    QStringList titles() {
        QStringList list;
        for (QMdiSubWindow* window : area()->subWindowList()) {
            list << window->windowTitle();
        }
        return list;
    }
    void closeActive() {
        // Needs an active window. The guarded pointer turns null on destruction, which the last
        // check relies on.
        QPointer<CChildFrame> child = app->activeChild();
        child->closeQuietly();
        QApplication::processEvents();
        // processEvents() does not deliver deferred deletes, so they are sent explicitly; without
        // this the window would still exist at the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(child.isNull());
    }
};

TEST_F(DrawingWindowsTest, NewAndOpenLeaveTheCurrentDrawingOpen) {
    start();
    const std::filesystem::path path = folder / "plan.plc";
    // Writes the file from a document of its own, so no window is added here.
    savedDrawing(host, path);
    action(CmdNew)->trigger();
    ASSERT_TRUE(app->openFile(path.string()));
    EXPECT_EQ(titles(), QStringList({"無題1", "無題2", "plan.plc"}));
    EXPECT_EQ(app->activeChild()->windowTitle(), QStringLiteral("plan.plc"));
    EXPECT_TRUE(app->activeChild()->isMaximized());
    EXPECT_EQ(app->mainFrame()->windowTitle(), QStringLiteral("Plandrax - [plan.plc]"));
}

TEST_F(DrawingWindowsTest, TheOtherWindowStaysMaximisedWhenOneCloses) {
    start();
    action(CmdNew)->trigger();
    action(CmdNew)->trigger();
    ASSERT_EQ(area()->subWindowList().size(), 3);
    // Closes two of the three windows in turn, since the one that takes over must be maximised
    // each time, not just after the first close.
    closeActive();
    ASSERT_NE(app->activeChild(), nullptr);
    EXPECT_TRUE(app->activeChild()->isMaximized());
    closeActive();
    ASSERT_NE(app->activeChild(), nullptr);
    EXPECT_TRUE(app->activeChild()->isMaximized());
}

TEST_F(DrawingWindowsTest, WindowsWaitingBehindTheActiveOneKeepTheAreasSize) {
    start();
    action(CmdNew)->trigger();
    for (QMdiSubWindow* window : area()->subWindowList()) {
        // Allows 2 pixels less in width and 40 less in height than the area: in an area of 1000 by
        // 700 a window needs at least 998 by 660.
        EXPECT_GE(window->width(), area()->width() - 2) << window->windowTitle().toStdString();
        EXPECT_GE(window->height(), area()->height() - 40) << window->windowTitle().toStdString();
    }
}

TEST_F(DrawingWindowsTest, TilingSetsTheWindowsSideBySideOrStackedUntilOneIsMaximised) {
    start();
    action(CmdNew)->trigger();
    action(CmdTileVertical)->trigger();
    const QList<QMdiSubWindow*> windows = area()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    // Whole pixels only: a viewport 801 wide gives 400, where the first window ends and the second
    // begins.
    const int half = area()->viewport()->width() / 2;
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, half, area()->viewport()->height()));
    EXPECT_EQ(windows[1]->geometry().left(), half);
    EXPECT_FALSE(windows[0]->isMaximized());
    // Stacked windows take the full width, and the second starts at half the height.
    action(CmdTileHorizontal)->trigger();
    EXPECT_EQ(windows[1]->geometry().top(), area()->viewport()->height() / 2);
    EXPECT_EQ(windows[1]->width(), area()->viewport()->width());
    // Arranged windows stay arranged when another becomes active or a new one comes.
    area()->setActiveSubWindow(windows[0]);
    EXPECT_FALSE(windows[0]->isMaximized());
    // Maximising one window switches the layout of the whole area, so the other becomes maximised
    // as soon as it is activated.
    windows[0]->showMaximized();
    EXPECT_TRUE(app->mainFrame()->windows().layout().maximised());
    area()->setActiveSubWindow(windows[1]);
    EXPECT_TRUE(windows[1]->isMaximized());
}

TEST_F(DrawingWindowsTest, TheWindowMenuListsTheDrawingsAndSwitchesToTheChosenOne) {
    start();
    action(CmdNew)->trigger();
    QMenu* menu = app->mainFrame()->menuHolding(CmdCascade);
    ASSERT_NE(menu, nullptr);
    // Stands for the user opening the menu, which is when the list of drawings is made.
    emit menu->aboutToShow();
    QStringList listed;
    QAction* first = nullptr;
    for (QAction* a : menu->actions()) {
        // Only the drawings' entries are checkable, which tells them from the arranging commands.
        // The star added to the text marks the checked entry, that of the active window.
        if (a->isCheckable()) {
            listed << a->text() + (a->isChecked() ? "*" : "");
            first = first ? first : a;
        }
    }
    EXPECT_EQ(listed, QStringList({"&1 無題1", "&2 無題2*"}));
    first->trigger();
    EXPECT_EQ(app->activeChild()->windowTitle(), QStringLiteral("無題1"));
    EXPECT_TRUE(app->activeChild()->isMaximized());
    emit menu->aboutToShow(); // the list is made anew, not added to
    int checkable = 0;
    // Reads the actions afresh, because the earlier pointers may belong to entries that have been
    // replaced.
    for (QAction* a : menu->actions()) {
        checkable += a->isCheckable() ? 1 : 0;
    }
    EXPECT_EQ(checkable, 2);
}

// "新しいウィンドウを開く" shows the active drawing in one more window: both show every change,
// closing one keeps the drawing open, and only the last window of a modified drawing asks.
TEST_F(DrawingWindowsTest, ANewWindowShowsTheSameDrawing) {
    start();
    const std::filesystem::path path = folder / "plan.plc";
    const std::string saved = savedDrawing(host, path);
    ASSERT_TRUE(app->openFile(path.string()));
    QPointer<CChildFrame> first = app->activeChild();
    ASSERT_TRUE(action(CmdNewWindow)->isEnabled());
    action(CmdNewWindow)->trigger();
    QPointer<CChildFrame> second = app->activeChild();
    ASSERT_NE(second, first);
    // Comparing addresses shows that both windows hold one document and not two copies of the
    // file.
    EXPECT_EQ(&second->document(), &first->document());
    // The numbers :1 and :2 appear only while a drawing has more than one window; after the close
    // below the title is plain again.
    EXPECT_EQ(titles(), QStringList({"無題1", "plan.plc:1", "plan.plc:2"}));
    EXPECT_EQ(app->mainFrame()->windowTitle(), QStringLiteral("Plandrax - [plan.plc:2]"));

    // Both windows have to be visible, as the first would get no paint behind a maximised second
    // one.
    action(CmdTileVertical)->trigger();
    auto* firstView = qobject_cast<PlandraxViewWidget*>(first->widget());
    ASSERT_TRUE(repainted(*firstView, 0));
    QTest::qWait(300); // the tiled windows' own repaints are over
    const int paints = firstView->fullPaintCount();
    // The rectangle encloses the saved line from (100, 200) to (900, 200), so the delete command
    // has a figure to remove.
    ASSERT_TRUE(selectByRectangle(second->document(), {0, 0, 1000, 1000}));
    action(CmdDelete)->trigger();
    EXPECT_TRUE(repainted(*firstView, paints));
    EXPECT_TRUE(first->document().isModified());

    // The drawing is modified by now, yet no question may come, because the first window still
    // shows it.
    EXPECT_TRUE(second->closeDrawing());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(titles(), QStringList({"無題1", "plan.plc"}));

    // This is the last window, so the question comes once; after No the file must still hold the
    // bytes it had at the start.
    host.answers = {Answer::No};
    EXPECT_TRUE(first->closeDrawing());
    EXPECT_EQ(host.messages.size(), 1u);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved); // not saved
}

// At exit a drawing shown in two windows is asked about once.
TEST_F(DrawingWindowsTest, ExitAsksOnceForADrawingOfTwoWindows) {
    start();
    action(CmdNewWindow)->trigger();
    app->activeChild()->document().setModified();
    host.answers = {Answer::No};
    // close() returns true only when the frame accepts the close, so the answer No lets the
    // program exit without saving.
    EXPECT_TRUE(app->mainFrame()->close());
    EXPECT_EQ(host.messages.size(), 1u);
}

} // namespace
} // namespace plandrax
