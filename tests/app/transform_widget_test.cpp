// Widget tests of the transformations in the window: F5 and F6 turn and store the selection,
// the menu's numeric move opens the real dialog, F2 fixes the pivot at the handle under the
// pointer and Ctrl+G puts the mouse pointer on it.
#include "app/command_actions.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "interaction/qt/move_dialog.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "model/figure_codec.h"
#include "res/command_ids.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace plandrax {
namespace {

// Drives the transformations through real key presses, menu actions and the mouse pointer, then
// reads the result from the document behind the view. Each test first calls start(), then
// viewWithLine(), which leaves one selected line in the active view and gives it the focus. Tests
// then check the working selection, the stored figure text or the pivot.
struct TransformWidgetTest : AppTest {
    // The active view with a stored, selected line (100, 100)-(300, 100).
    PlandraxViewWidget& viewWithLine() {
        PlandraxViewWidget& view = fittedView();
        CPlandraxDoc& doc = view.view().doc;
        Figure line;
        line.kind = KindLine;
        line.x1 = 100, line.y1 = 100, line.x2 = 300, line.y2 = 100;
        doc.working.selection[0] = line;
        doc.working.selectionCount = 1;
        EXPECT_TRUE(doc.rikset());
        view.setFocus();
        return view;
    }
    QAction* action(int command) { return app->mainFrame()->actions().action(command); }
};

TEST_F(TransformWidgetTest, F5TurnsAndStoresTheSelection) {
    start();
    PlandraxViewWidget& view = viewWithLine();
    CPlandraxDoc& doc = view.view().doc;
    // The pivot is the line's midpoint. The start, 100 to its left, turns a quarter
    // counter-clockwise to 100 below it: (100, 100) becomes (200, 0).
    doc.pointer.pivotX = 200;
    doc.pointer.pivotY = 100;
    doc.pointer.pivotFixed = 1;
    QTest::keyClick(&view, Qt::Key_F5);
    Figure stored;
    decodeFigure(doc.drawing.figureTexts[0], stored);
    EXPECT_EQ((std::array{stored.x1, stored.y1, stored.x2, stored.y2}),
              (std::array{200, 0, 200, 200}));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TransformWidgetTest, TheMenusNumericMoveOpensItsDialog) {
    start();
    PlandraxViewWidget& view = viewWithLine();
    CPlandraxDoc& doc = view.view().doc;
    // Queued before the trigger, because the dialog holds up trigger() until it closes; the
    // dialog's own event loop runs this and accepts it.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<MoveDialog*>(w)) {
                dialog->rightEdit()->setText(QStringLiteral("2"));
                dialog->upEdit()->setText(QStringLiteral("-1.5"));
                dialog->accept();
            }
        }
    });
    app->mainFrame()->actions().refreshEnabled();
    // A disabled action ignores trigger(), so the dialog would never open.
    ASSERT_TRUE(action(CmdMoveByValue)->isEnabled());
    action(CmdMoveByValue)->trigger();
    // One typed unit is ten sheet units: 2 moves x from 100 to 120, and -1.5 moves y from 100 to
    // 85.
    EXPECT_EQ(doc.working.selection[0].x1, 120);
    EXPECT_EQ(doc.working.selection[0].y2, 85);
}

TEST_F(TransformWidgetTest, F2FixesThePivotAtTheHandleAndCtrlGBringsThePointerThere) {
    start();
    PlandraxViewWidget& view = viewWithLine();
    CPlandraxDoc& doc = view.view().doc;
    view.invalidateAll();
    // repaint() paints at once, so the handle points are read only after a paint with the line
    // selected.
    view.viewport()->repaint();
    const Point end = view.view().handlePoints[1];
    view.pointer().state.pointerMode = 1;
    QTest::keyClick(&view, Qt::Key_F2);
    EXPECT_EQ(doc.pointer.pivotFixed, 1);
    EXPECT_EQ((Point{doc.pointer.pivotX, doc.pointer.pivotY}), end);
    QTest::keyClick(&view, Qt::Key_G, Qt::ControlModifier);
    const QPoint at = view.viewport()->mapFromGlobal(QCursor::pos());
    const Point sheet =
        pixelToSheet(view.view().place(), view.view().visibleHeight, at.x(), at.y());
    // The pointer can only stand on whole pixels, so the way back to sheet units may miss by up to
    // one pixel; at zoom 300 that allows 4 units.
    const int32_t pixel = doc.viewState.zoom / 100 + 1; // one pixel in sheet units
    EXPECT_LE(std::abs(sheet.x - end.x), pixel);
    EXPECT_LE(std::abs(sheet.y - end.y), pixel);
}

} // namespace
} // namespace plandrax
