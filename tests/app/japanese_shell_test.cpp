// Widget tests of the shell's look: Qt's own texts in Japanese, the program's icon on every
// window, disabled buttons that look disabled, and the about box shown whole.
#include "app/about_dialog.h"
#include "app/child_frame.h"
#include "app/command_actions.h"
#include "app/help_window.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "res/command_ids.h"
#include "res/command_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace plandrax {
namespace {

using JapaneseShellTest = AppTest;

// The boxes are built after start(), so that their texts come from the running program's
// translations. The check is for contained text, as a button may also carry a shortcut letter.
// Message boxes and dialog button boxes are separate Qt classes, so both are tried.
TEST_F(JapaneseShellTest, StandardButtonsSpeakJapanese) {
    start();
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
    EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().contains(QStringLiteral("キャンセル")));
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Save);
    EXPECT_TRUE(buttons.button(QDialogButtonBox::Open)->text().contains(QStringLiteral("開く")));
    EXPECT_TRUE(buttons.button(QDialogButtonBox::Save)->text().contains(QStringLiteral("保存")));
}

QImage iconImage(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
    // One size and one pixel format for all icons, so that two images can be compared pixel by
    // pixel with ==.
    return icon.pixmap(QSize(16, 15), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(JapaneseShellTest, DrawingWindowsCarryTheProgramsIcon) {
    start();
    const QImage program = iconImage(QIcon(QStringLiteral(":/icons/plandrax.svg")));
    // Two null images compare equal, so a missing icon resource would otherwise let the
    // comparisons below pass.
    ASSERT_FALSE(program.isNull());
    CChildFrame* child = app->activeChild();
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->isMaximized());
    EXPECT_EQ(iconImage(child->windowIcon()), program);
    EXPECT_EQ(iconImage(app->mainFrame()->windowIcon()), program);
}

// The mean grey of an icon laid on white.
double meanGreyOnWhite(const QImage& image) {
    double sum = 0;
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Fully transparent pixels are left out, as the empty ground around a drawing would
            // pull the mean towards white.
            if (qAlpha(c) > 0) {
                ++painted;
                // Blends by opacity: black at alpha 128 counts as 127, halfway to white.
                sum += (qGray(c) * qAlpha(c) + 255 * (255 - qAlpha(c))) / 255.0;
            }
        }
    }
    // An icon without painted pixels counts as white, which also avoids dividing by zero.
    return painted == 0 ? 255.0 : sum / painted;
}

TEST_F(JapaneseShellTest, DisabledToolbarButtonsLookDisabled) {
    start();
    int disabledButtons = 0;
    for (QAction* action : app->mainFrame()->toolBar()->actions()) {
        // Separators and actions without an icon have nothing to compare.
        if (action->icon().isNull()) {
            continue;
        }
        const QImage normal = iconImage(action->icon(), QIcon::Normal);
        const QImage disabled = iconImage(action->icon(), QIcon::Disabled);
        // Clearly paler than the enabled icon, and pale on its own.
        EXPECT_GT(meanGreyOnWhite(disabled), std::max(190.0, meanGreyOnWhite(normal) + 30))
            << action->text().toStdString();
        // Both looks are checked for every icon, whatever the action's present state; the count
        // makes sure that some button really is disabled after the start.
        disabledButtons += action->isEnabled() ? 0 : 1;
    }
    EXPECT_GT(disabledButtons, 0);
}

TEST_F(JapaneseShellTest, AboutBoxShowsItsWholeText) {
    start();
    CAboutDlg about(app->mainFrame());
    about.show();
    // Lets the layout settle, since the labels' sizes are read right after.
    QApplication::processEvents();
    for (QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        // A wrapping label needs more height the narrower it is, so its height is asked for at its
        // present width; any other label must fit its size hint in both directions.
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_GE(label->height(), needed) << label->text().toStdString();
        EXPECT_GE(label->width(), label->wordWrap() ? 1 : label->sizeHint().width());
        // geometry() is relative to the label's parent, so this holds for labels placed directly
        // in the dialog.
        EXPECT_TRUE(about.rect().contains(label->geometry())) << label->text().toStdString();
    }
}

TEST_F(JapaneseShellTest, WithoutAProgramForRtfHelpOpensInTheProgramsOwnWindow) {
    // Makes the host report that no program can open the document, which leads to the built-in
    // window.
    host.canOpenDocuments = false;
    start();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(PLANDRAX_SOURCE_DIR "/src/res/help"));
    app->mainFrame()->actions().action(CmdHelpOverview)->trigger();
    // The current folder belongs to the whole process, so it is put back before any check can end
    // the test early.
    QDir::setCurrent(previous);
    EXPECT_TRUE(host.messages.empty());
    HelpWindow* help = app->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->windowTitle().contains(QStringLiteral("ヘルプ１.rtf")));
    // The text starts with the heading itself, so the RTF markup has been turned into plain text.
    EXPECT_TRUE(help->text().startsWith(QStringLiteral("１．概要\n")));
}

} // namespace
} // namespace plandrax
