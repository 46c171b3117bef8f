// Widget tests of the corner commands in the window: the toolbar's connect button, F8 and the
// menu's chamfer reach the selected lines of the active drawing.
#include "app/command_actions.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "res/command_ids.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolBar>

namespace plandrax {
namespace {

struct CornerWidgetTest : AppTest {
    // The active drawing with a horizontal line (100, 100)-(200, 100) and a vertical line
    // (300, 150)-(300, 400), both selected.
    CPlandraxDoc& drawingWithCorner() {
        CPlandraxDoc& doc = fittedView().view().doc;
        Figure a;
        a.kind = KindLine;
        a.x1 = 100, a.y1 = 100, a.x2 = 200, a.y2 = 100;
        Figure b = a;
        b.x1 = b.x2 = 300, b.y1 = 150, b.y2 = 400;
        doc.working.selection[0] = a;
        doc.working.selection[1] = b;
        doc.working.selectionCount = 2;
        EXPECT_TRUE(doc.rikset());
        return doc;
    }
    QAction* action(int command) { return app->mainFrame()->actions().action(command); }
};

TEST_F(CornerWidgetTest, TheToolbarsConnectButtonDrawsBothLinesToTheCorner) {
    start();
    CPlandraxDoc& doc = drawingWithCorner();
    QToolBar* toolBar = app->mainFrame()->toolBar();
    QWidget* button = toolBar->widgetForAction(action(CmdConnect));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(doc.working.selection[0].x2, 300);
    EXPECT_EQ(doc.working.selection[1].y1, 100);
}

TEST_F(CornerWidgetTest, F8ConnectsAndTheMenusChamferCutsTheCorner) {
    start();
    CPlandraxDoc& doc = drawingWithCorner();
    app->activeView()->setFocus();
    QTest::keyClick(app->activeView(), Qt::Key_F8);
    EXPECT_EQ(doc.working.selection[0].x2, 300);
    action(CmdChamfer2mm)->trigger();
    ASSERT_EQ(doc.working.selectionCount, 1);
    EXPECT_EQ(doc.working.selection[0].x1, 280);
    EXPECT_EQ(doc.working.selection[0].y2, 120);
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
} // namespace plandrax
