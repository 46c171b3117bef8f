// Widget tests of placing in the window: the toolbar's text command opens the entry box over
// the view, typed Japanese is stored as CP932, characters CP932 cannot hold are left out with
// a notice, and Enter ends the entry.
#include "app/command_actions.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "interaction/qt/text_entry_edit.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"
#include "res/command_ids.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace plandrax {
namespace {

struct PlacingWidgetTest : AppTest {
    void trigger(int command) { app->mainFrame()->actions().action(command)->trigger(); }
};

TEST_F(PlacingWidgetTest, TypedJapaneseIsStoredAsCp932AndWhatItCannotHoldIsLeftOut) {
    start();
    PlandraxViewWidget& view = fittedView();
    CPlandraxDoc& doc = view.view().doc;
    trigger(CmdPlaceText);
    auto* edit = view.viewport()->findChild<TextEntryEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->width(), 300);
    EXPECT_EQ(doc.program.Settings[SetTextEntryOpen], 1);
    // As the input method sends it: a composition, then its commit.
    QInputMethodEvent composing(QStringLiteral("へいめんず"), {});
    QApplication::sendEvent(edit, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("平面図"));
    QApplication::sendEvent(edit, &committed);
    edit->insert(QStringLiteral("A😀B"));
    EXPECT_EQ(edit->text(), QStringLiteral("平面図AB"));
    EXPECT_EQ(edit->cursorPosition(), 5);
    EXPECT_EQ(doc.viewState.guideText, "図面に保存できない文字を除きました：😀");
    const int32_t slot = doc.working.selection[0].slot;
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return doc.program.Settings[SetTextEntryOpen] == 0; }, 10000));
    Figure stored;
    decodeFigure(doc.drawing.figureTexts[size_t(slot)], stored);
    EXPECT_EQ(stored.text, utf8ToCp932("平面図AB"));
    EXPECT_EQ(doc.viewState.guideText,
              "文字を置きました。\nヘソにマウスを合わせドラッグで\n移動させます。");
    EXPECT_EQ(doc.working.selectionCount, 1);
    EXPECT_EQ(view.window()->focusWidget(), &view); // the keyboard goes back to the view
}

TEST_F(PlacingWidgetTest, EveryPlacingCommandOfTheMenusStoresItsFigure) {
    start();
    PlandraxViewWidget& view = fittedView();
    CPlandraxDoc& doc = view.view().doc;
    for (int command :
         {CmdPlaceLineRight, CmdPlaceLineLeft, CmdPlaceLineUp, CmdPlaceLineDown, CmdPlaceBox,
          CmdPlaceCircle, CmdPlaceArc, CmdPlaceDimension, CmdPlaceWave}) {
        ASSERT_TRUE(app->mainFrame()->actions().action(command)->isEnabled()) << command;
        trigger(command);
    }
    EXPECT_EQ(doc.drawing.figureCount, 9);
    EXPECT_EQ(doc.working.selectionCount, 1);
    EXPECT_EQ(doc.working.selection[0].kind, KindSpline);
}

} // namespace
} // namespace plandrax
