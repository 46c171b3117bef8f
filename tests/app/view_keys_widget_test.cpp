// Widget tests of the view's keys: the arrow keys move a placed line, Enter stores it, and
// Page Up asks what to adjust in the real dialog, after which it turns the line.
#include "app_test_support.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "model/figure_codec.h"
#include "res/command_ids.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace plandrax {
namespace {

using ViewKeysWidgetTest = AppTest;

TEST_F(ViewKeysWidgetTest, ArrowsMoveThePlacedLineAndEnterStoresIt) {
    start();
    PlandraxViewWidget& view = fittedView();
    CPlandraxDoc& doc = view.view().doc;
    view.placeCommand(CmdPlaceLineRight);
    const Figure placed = doc.working.selection[0];
    doc.pointer.drag.dragAnchor = {placed.x1, placed.y1};
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(doc.working.selection[0].x1, placed.x1 + 20);
    EXPECT_EQ(doc.working.selection[0].y1, placed.y1 + 20);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(doc.working.selectionCount, 0);
    Figure stored;
    decodeFigure(doc.drawing.figureTexts[size_t(placed.slot)], stored);
    EXPECT_EQ(stored.x1, placed.x1 + 20);
    EXPECT_EQ(doc.viewState.guideText, "確定ＯＫ");
}

TEST_F(ViewKeysWidgetTest, PageUpAsksWhatToAdjust) {
    start();
    PlandraxViewWidget& view = fittedView();
    CPlandraxDoc& doc = view.view().doc;
    view.placeCommand(CmdPlaceLineRight);
    clickAdjustDialogButtonWhenShown("button1016"); // rotate
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(doc.pointer.plusMinusMode, 1);
    const int32_t y2 = doc.working.selection[0].y2;
    doc.pointer.pivotX = doc.working.selection[0].x1;
    doc.pointer.pivotY = doc.working.selection[0].y1;
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_GT(doc.working.selection[0].y2, y2); // turned counter-clockwise by one degree
}

} // namespace
} // namespace plandrax
