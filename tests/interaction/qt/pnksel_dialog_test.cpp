// The adjust dialog's widget: its title, text and buttons, and the codes they end it with.
#include "interaction/qt/pnksel_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace plandrax {
namespace {

// Runs the modal dialog once for each entry of Choices, clicks the button belonging to it and
// compares the returned code with the entry's own. Buttons are found by object name, the word
// button followed by the control number. A last run clicks button2 and expects the cancel code.
TEST(PnkselDialog, EachButtonEndsWithItsCode) {
    Pnksel rules;
    for (const Pnksel::Choice& choice : Pnksel::Choices) {
        // A new parent each round keeps findChild from meeting a dialog of an earlier round.
        QWidget parent;
        QTimer::singleShot(0, [&] {
            auto* dialog = parent.findChild<PnkselDialog*>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("＋－キーを使う"));
            EXPECT_NE(dialog->findChild<QLabel*>()->text().indexOf(QStringLiteral("何を調整")), -1);
            auto* button =
                dialog->findChild<QPushButton*>(QStringLiteral("button%1").arg(choice.control));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), QString::fromUtf8(choice.label));
            // The click ends the modal loop, which lets runPnkselDialog below return.
            button->click();
        });
        EXPECT_EQ(runPnkselDialog(rules, &parent), choice.endCode);
    }
    QWidget parent;
    QTimer::singleShot(0, [&] {
        auto* cancel = parent.findChild<QPushButton*>(QStringLiteral("button2"));
        EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
        cancel->click();
    });
    EXPECT_EQ(runPnkselDialog(rules, &parent), DialogCancel);
}

} // namespace
} // namespace plandrax
