// The one-value dialog's widget: what it shows and what OK and Cancel hand back.
#include "interaction/qt/ninput_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace plandrax {
namespace {

// Opens the dialog on a rules object, types over the selected preset, confirms with Return and
// checks that the text lands in that object. The formula 360/8 comes back as typed, not as 45. The
// real-size box is disabled here, where the third argument of Ninput is left out, and enabled in
// the cancel test, which passes true.
TEST(NinputDialog, ShowsTheRulesAndHandsBackTheTypedText) {
    Ninput rules("45", "任意の角度\n計算式でも可");
    NinputDialog dialog(rules);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("任意入力"));
    EXPECT_EQ(dialog.promptLabel()->text(), QStringLiteral("任意の角度\n計算式でも可"));
    EXPECT_EQ(dialog.valueEdit()->selectedText(), QStringLiteral("45"));
    EXPECT_EQ(dialog.realSizeBox()->text(), QStringLiteral("実寸で指定"));
    EXPECT_FALSE(dialog.realSizeBox()->isEnabled());
    dialog.show();
    QTest::keyClicks(dialog.valueEdit(), QStringLiteral("360/8"));
    QTest::keyClick(dialog.valueEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(rules.value, "360/8");
}

TEST(NinputDialog, CancelKeepsTheRulesValue) {
    Ninput rules("3", "任意の線幅", true);
    QWidget parent;
    // Must be queued before the modal call blocks; reject() lets that call return, and the 9
    // entered here is dropped.
    QTimer::singleShot(0, [&] {
        auto* dialog = parent.findChild<NinputDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->realSizeBox()->isEnabled());
        dialog->valueEdit()->setText(QStringLiteral("9"));
        dialog->reject();
    });
    EXPECT_EQ(runNinputDialog(rules, &parent), DialogCancel);
    EXPECT_EQ(rules.value, "3");
}

} // namespace
} // namespace plandrax
