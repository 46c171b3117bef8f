// The paper setup dialog's widget: what it shows and what its buttons hand back.
#include "display/qt/paper_setup_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace plandrax {
namespace {

// Drives the real widget without a user: it is filled from a `PaperSetup` held by reference, and
// the tests change its controls and then check that object. OK writes the controls back into it,
// while cancelling leaves it as it was, so the caller's fields tell the two apart.
PaperSetup shownRules() {
    PaperSetup rules;
    rules.paperText = "A4";
    rules.scaleText = "1/1";
    return rules;
}

TEST(PaperSetupDialog, ShowsTheFieldsAndHandsBackWhatWasChosen) {
    // Only the two texts are set here; the check boxes and orientation checked below come from the
    // defaults of `PaperSetup`.
    PaperSetup rules = shownRules();
    PaperSetupDialog dialog(rules);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("用紙の設定"));
    EXPECT_EQ(dialog.paperBox()->count(), 3);
    EXPECT_EQ(dialog.scaleBox()->count(), 11);
    EXPECT_EQ(dialog.scaleBox()->itemText(10), QStringLiteral("1/1000"));
    EXPECT_TRUE(dialog.paperBox()->isEditable());
    EXPECT_FALSE(dialog.portraitButton()->isChecked());
    EXPECT_TRUE(dialog.thinBox()->isChecked());
    EXPECT_TRUE(dialog.refLinesBox()->isChecked());
    EXPECT_FALSE(dialog.gridBox()->isChecked());
    EXPECT_FALSE(dialog.backgroundButton()->isEnabled());
    bool noteShown = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // `|=` lets any one label carry the note, wherever it sits in the layout.
        noteShown |= label->text() == QString::fromUtf8(PaperSetup::Note);
    }
    EXPECT_TRUE(noteShown);

    dialog.paperBox()->setEditText(QStringLiteral("A3"));
    dialog.portraitButton()->setChecked(true);
    dialog.scaleBox()->setEditText(QStringLiteral("1/300"));
    dialog.gridBox()->setChecked(true);
    dialog.refLinesBox()->setChecked(false);
    // Clicking OK ends the dialog directly, so its result can be read without running it modally.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), DialogOk);
    EXPECT_EQ(rules.paperText, "A3");
    EXPECT_TRUE(rules.portrait);
    EXPECT_EQ(rules.scaleText, "1/300");
    EXPECT_TRUE(rules.grid);
    EXPECT_FALSE(rules.printRefLines);
}

TEST(PaperSetupDialog, CancelHandsBackNothing) {
    PaperSetup rules = shownRules();
    QWidget parent;
    // Queued before the modal call below, which blocks; the timer fires inside the dialog's own
    // event loop, when the dialog already exists as a child of `parent`.
    QTimer::singleShot(0, [&] {
        auto* dialog = parent.findChild<PaperSetupDialog*>();
        ASSERT_NE(dialog, nullptr);
        // Changed before the reject, so the unchanged "A4" at the end proves that the edit was
        // dropped.
        dialog->paperBox()->setEditText(QStringLiteral("A2"));
        dialog->reject();
    });
    EXPECT_EQ(runPaperSetupDialog(rules, &parent), DialogCancel);
    EXPECT_EQ(rules.paperText, "A4");
}

} // namespace
} // namespace plandrax
