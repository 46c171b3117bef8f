// The numeric move dialog's widget: what it shows and what OK and Cancel hand back.
#include "interaction/qt/move_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace plandrax {
namespace {

// Drives the real widget with the rules object it is built on: first the texts it opens with, then
// Return, which writes both typed amounts and the check box back into that object. Amounts travel
// as text, so 1234/2 comes back unevaluated. The cancel path goes through the blocking run
// function and must leave the right amount and the check box value as they were.
TEST(MoveDialog, ShowsTheRulesAndHandsBackBothAmountsAndTheCheckBox) {
    Move rules("10.0", " 0.0", 100);
    MoveDialog dialog(rules);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("移動量数値入力"));
    EXPECT_TRUE(
        dialog.promptLabel()->text().startsWith(QStringLiteral("移動量は実寸(10.0mm単位)")));
    EXPECT_EQ(dialog.rightEdit()->selectedText(), QStringLiteral("10.0"));
    EXPECT_EQ(dialog.upEdit()->text(), QStringLiteral(" 0.0"));
    EXPECT_EQ(dialog.deformBox()->text(), QStringLiteral("変形  （ピンク点のみ移動）"));
    EXPECT_FALSE(dialog.deformBox()->isChecked());
    dialog.show();
    // The preset is selected, so typing -25 replaces it; with no selection the keys would be added
    // to 10.0.
    QTest::keyClicks(dialog.rightEdit(), QStringLiteral("-25"));
    dialog.upEdit()->setText(QStringLiteral("1234/2"));
    dialog.deformBox()->setChecked(true);
    QTest::keyClick(dialog.rightEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(rules.right, "-25");
    EXPECT_EQ(rules.up, "1234/2");
    EXPECT_TRUE(rules.deform);
}

TEST(MoveDialog, CancelKeepsTheRulesAmounts) {
    Move rules("1.0", "2.0", 1);
    QWidget parent;
    // Queued before the blocking call, this runs inside the dialog's own event loop, when the
    // dialog exists as a child of parent.
    QTimer::singleShot(0, [&] {
        auto* dialog = parent.findChild<MoveDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->rightEdit()->setText(QStringLiteral("9"));
        dialog->deformBox()->setChecked(true);
        dialog->reject();
    });
    EXPECT_EQ(runMoveDialog(rules, &parent), DialogCancel);
    EXPECT_EQ(rules.right, "1.0");
    EXPECT_FALSE(rules.deform);
}

} // namespace
} // namespace plandrax
