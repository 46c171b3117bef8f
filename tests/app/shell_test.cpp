// Widget tests of the application shell: menus, keys, toolbar, boxes, status bar, guide
// window, dropped files and start-up.
#include "app/child_frame.h"
#include "app/command_actions.h"
#include "app/main_frame.h"
#include "app/plandrax_app.h"
#include "app_test_support.h"
#include "files/document_io.h"
#include "interaction/qt/flot.h"
#include "model/settings.h"
#include "platform/qt/qt_host.h"
#include "res/command_ids.h"
#include "res/command_table.h"
#include "shell/drawing_commands.h"
#include "shell/folder_paths.h"
#include "tests/support/part_files.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <QWidgetAction>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Runs the whole application against a recording host and checks what a user would see. Tests
// bring the program up with start or initInstance, act through actions, clicks, dropped files or
// direct calls, then read the widgets, the program's Settings and the messages kept by the host.
// Menu expectations are flat string lists built by expand and the two expected-menu functions;
// listMenu flattens the live menus into the same form, so one comparison covers labels, order and
// nesting. Order matters around start-up: files the program must find and answers to its questions
// have to be in place before the step that needs them.
struct ShellTest : AppTest {
    // Needs a started application, because the main frame is dereferenced without a null check;
    // action below depends on it in the same way.
    CMainFrame& frame() { return *app->mainFrame(); }
    QAction* action(int command) { return frame().actions().action(command); }
};

// The stream is a temporary that closes at the end of its statement, so the content is on file
// before the time is set; a later flush would overwrite that time. The age counts back from now,
// so 600s gives an older file than 60s. If the file could not be created, last_write_time throws
// and the test fails.
void writeFile(const fs::path& path, const std::string& content, std::chrono::seconds age) {
    std::ofstream(path, std::ios::binary) << content;
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

// Reads in binary so that saved drawings compare byte for byte. A file that cannot be opened gives
// an empty string rather than an error, so a comparison with real content fails.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A menu as lines "label" and, for a submenu's items, "submenu>label"; separators left out.
void listMenu(const QMenu* menu, const QString& prefix, QStringList& lines) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            continue;
        }
        if (a->menu()) {
            // The submenu's own label goes in before its items, the same order expand produces.
            lines << prefix + a->text();
            // The prefix grows with the depth, so an item two submenus down comes out as
            // "面取り>角面>2mm". The title of the top menu is not part of any line because the caller
            // starts with an empty prefix.
            listMenu(a->menu(), prefix + a->text() + ">", lines);
        } else {
            lines << prefix + a->text();
        }
    }
}

// Gives one line more than there are items: "文字基準" with three items becomes "文字基準", "文字基準>左",
// "文字基準>中央", "文字基準>右". It handles a single level, so a caller with deeper nesting has to add the
// outer prefix itself.
QStringList expand(const QString& submenu, const QStringList& items) {
    QStringList lines{submenu};
    for (const QString& item : items) {
        lines << submenu + ">" + item;
    }
    return lines;
}

// The line size, line type, text height and width ratio lists serve both the shape menu and the
// settings menu, so a changed label here changes both expectations. Entries found in just one of
// the menus are appended where the list is used.
const QStringList LineSizes = {"0.1mm (細線)", "0.3mm (標準)", "0.5mm (太線)", "1.0mm (極太)",
                               "任意"};
const QStringList LineTypes = {"実線", "破線　　　－－－", "点線　　　・・・・・・",
                               "一点鎖線　－・－", "二点鎖線　－・・－"};
const QStringList TextHeights = {"1.8mm (6point)", "2.0mm", "2.2mm",        "2.5mm",
                                 "2.8mm",          "3.0mm", "3.2mm (標準)", "4.0mm (12point)",
                                 "5.0mm",          "10mm",  "任意"};
const QStringList WidthRatios = {"0.5　(縦長)", "0.6", "0.7", "0.8　(標準)", "0.9",
                                 "1.0",         "1.2", "1.5", "2.0　(横長)", "任意"};
// Used for both the flat and the round corners, which offer the same sizes.
const QStringList Chamfers = {"2mm", "3mm", "4mm", "5mm", "6mm", "7mm", "8mm", "10mm", "任意"};

QStringList expectedShapeMenu() {
    QStringList lines = expand("線サイズ", LineSizes) + expand("線種", LineTypes) +
                        expand("文字高さ", TextHeights + QStringList{"＋－キーを使う"}) +
                        expand("文字縦横比", WidthRatios + QStringList{"＋－キーを使う"}) +
                        expand("文字基準", {"左", "中央", "右"}) +
                        expand("回転", {"左へ 90 度\tF5", "逆さま 180 度", "右へ 90 度", "任意",
                                        "＋－キーを使う", "文字はそのまま\tF6"}) +
                        expand("裏返し", {"裏返し(上下)", "裏返し(左右)", "裏返しコピー(上下)",
                                          "裏返しコピー(左右)"}) +
                        expand("矢印", {"先端X1,Y1　on/off", "先端X2,Y2　on/off"});
    lines << "面取り";
    // This submenu is nested one level deeper. expand yields "角面>2mm" and the loop puts the outer
    // label in front, giving "面取り>角面>2mm" as listMenu does. The outer label itself has to be added
    // before the loop, since it comes first in the menu.
    for (const QString& line :
         expand("角面", Chamfers) + expand("丸面", Chamfers) + QStringList{"直結　(繋)\tF8"}) {
        lines << "面取り>" + line;
    }
    lines << "ハッチング"
          << "雲形定規\tF11";
    lines += expand("切断/切り抜き",
                    {"切断", "切り抜き\tF7", "切断(最終確認付き)", "切り抜き(最終確認付き)"});
    lines += expand("拡大縮小", {"1/10", "1/5", "1/3", "1/2", "x 2", "x 3", "x 5", "x 10", "任意",
                                 "＋－キーを使う"});
    return lines;
}

// Here the text heights and width ratios stand without the plus and minus key entry that the shape
// menu adds to them.
QStringList expectedSettingsMenu() {
    return QStringList{"用紙の設定"} +
           expand("クリッピング", {"0.1mm (最小)", "0.5mm", "1.0mm", "2.0mm (標準)", "10mm"}) +
           expand("線サイズ", LineSizes) + expand("線種", LineTypes) +
           expand("文字高さ", TextHeights) + expand("文字縦横比", WidthRatios) +
           expand("文字基準", {"左", "中央", "右"}) +
           expand("文字角度", {"0 °", "90°", "180°", "270°", "任意角"}) +
           QStringList{"文字フォント"};
}

// The part of a label after the tab is compared too, so a changed key hint fails here. That part
// is just displayed text; whether the key is really bound is checked by
// AcceleratorsReachTheirCommands. Separators are skipped by listMenu, so their places are not
// covered.
TEST_F(ShellTest, MenuBarHoldsEveryQuotedLabelInOrder) {
    start();
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"ファイル(&F)",
         {"新規作成(&N)\tCtrl+N", "開く(&O)...\tCtrl+O", "閉じる(&C)", "上書き保存(&S)\tCtrl+S",
          "名前を付けて保存(&A)...", "DXFファイル出力", "印刷(&P)...\tCtrl+P", "印刷プレビュー(&V)",
          "プリンターの設定(&R)...", "最近使ったファイル", "アプリケーションの終了(&X)"}},
        {"編集(&E)",
         {"元に戻す(&U)\tCtrl+Z", "やり直す\tCtrl+Y", "切り取り(&T)\tCtrl+X", "コピー(&C)\tCtrl+C",
          "貼り付け(&P)\tCtrl+V", "削除\tDEL", "コマンド再\tF4", "確定\tCR", "プロパティ\tCtrl+L",
          "移動量数値入力", "すべて選択\tCtrl+A"}},
        {"挿入(&I)",
         {"横線　　－", "縦線　　Ｉ", "BOX　　□", "円　　　〇", "円弧　　）", "文字　　abc",
          "寸法線　|←→|", "波線　　～", "部品呼び出し"}},
        {"加工", expectedShapeMenu()},
        {"ツール",
         {"グループ化", "グループ解除", "部品メニュー", "一括文字修正", "重複チェック等\tF10",
          "選択図形一覧\tF9", "基準線編集\tCtrl+B", "文字検索\tCtrl+F", "概算面積",
          "操作の記録開始", "操作の記録終了"}},
        {"設定", expectedSettingsMenu()},
        {"表示(&V)",
         {"ツール バー(&T)", "ステータス バー(&S)", "全紙面", "表示　＋\tCtrl+＋",
          "表示　－\tCtrl+－", "表示 100%", "表示 200%", "基準線", "方眼紙(2mm)", "背景画像"}},
        {"ウィンドウ(&W)",
         {"新しいウィンドウを開く(&N)", "重ねて表示(&C)", "縦に並べて表示(&T)", "横に並べて表示",
          "アイコンの整列(&A)"}},
        {"ヘルプ(&H)",
         {"Plandraxについて(&A)...", "１．概要", "２．図形の移動", "３．図形の変形", "４．矢印付加",
          "５．面取り", "６．切り抜き", "７．寸法線", "８．回転、裏返し", "９．部品", "10．基準線",
          "11．iniﾌｧｲﾙ", "ヘルプ窓"}},
    };
    const QList<QAction*> tops = frame().menuBar()->actions();
    // Has to stop the test on a mismatch, because the loop uses one index for both the live menus
    // and the expected ones.
    ASSERT_EQ(tops.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tops[i]->text(), expected[i].first);
        QStringList lines;
        listMenu(tops[i]->menu(), QString(), lines);
        EXPECT_EQ(lines, expected[i].second) << expected[i].first.toStdString();
    }
}

TEST_F(ShellTest, AcceleratorsReachTheirCommands) {
    start();
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), CmdNew},
        {QKeySequence(Qt::CTRL | Qt::Key_O), CmdOpen},
        {QKeySequence(Qt::CTRL | Qt::Key_S), CmdSave},
        {QKeySequence(Qt::CTRL | Qt::Key_P), CmdPrint},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), CmdUndo},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), CmdUndo},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), CmdRedo},
        {QKeySequence(Qt::CTRL | Qt::Key_X), CmdCut},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), CmdCut},
        {QKeySequence(Qt::CTRL | Qt::Key_C), CmdCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), CmdCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_V), CmdPaste},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), CmdPaste},
        {QKeySequence(Qt::CTRL | Qt::Key_A), CmdSelectAll},
        {QKeySequence(Qt::CTRL | Qt::Key_L), CmdProperties},
        {QKeySequence(Qt::CTRL | Qt::Key_B), CmdRefLineEdit},
        {QKeySequence(Qt::CTRL | Qt::Key_F), CmdFindText},
        {QKeySequence(Qt::CTRL | Qt::Key_G), CmdPointerToPivot},
        {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)),
         CmdZoomOut},
        {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)),
         CmdZoomIn},
        {QKeySequence(Qt::Key_F2), CmdOneTimePivot},
        {QKeySequence(Qt::Key_F3), CmdFindTextAgain},
        {QKeySequence(Qt::Key_F4), CmdRepeat},
        {QKeySequence(Qt::Key_F5), CmdRotateLeft90},
        {QKeySequence(Qt::Key_F6), CmdRotateLeft90KeepTexts},
        {QKeySequence(Qt::Key_F7), CmdClipOut},
        {QKeySequence(Qt::Key_F8), CmdConnect},
        {QKeySequence(Qt::Key_F9), CmdSelectionList},
        {QKeySequence(Qt::Key_F10), CmdCheckDuplicates},
        {QKeySequence(Qt::Key_F11), CmdFrenchCurve},
    };
    for (const auto& [sequence, command] : keys) {
        // Looks for the key among the action's shortcuts, so a command may have several: CmdUndo
        // is listed with Ctrl+Z and with Alt+Backspace. The comparison is exact, which means the
        // two zoom entries match just a shortcut that carries the keypad modifier. No key press is
        // sent.
        EXPECT_TRUE(action(command)->shortcuts().contains(sequence))
            << sequence.toString().toStdString() << " " << command;
    }
    // The menu labels still show CR and DEL, but as shortcuts on the actions these keys could be
    // taken before the view's own key handling gets them.
    EXPECT_TRUE(action(CmdConfirm)->shortcuts().isEmpty()); // CR and DEL belong to the view
    EXPECT_TRUE(action(CmdDelete)->shortcuts().isEmpty());
}

// A toolbar position as "sep", "box<N>" or the command number.
QString describe(QToolBar* bar, QAction* a) {
    if (a->isSeparator()) {
        return QStringLiteral("sep");
    }
    if (auto* widgetAction = qobject_cast<QWidgetAction*>(a)) {
        // A box is named after the widget the toolbar shows for it, so it can be told from the
        // buttons, which are named by the number kept in their action's data.
        return bar->widgetForAction(widgetAction)->objectName();
    }
    return QString::number(a->data().toInt());
}

TEST_F(ShellTest, ToolbarButtonsInOrder) {
    start();
    const QStringList expected = {
        "57600", "57601",    "57603",    "sep",      "57635",    "57634",    "57637",   "sep",
        "57607", "sep",      "32775",    "32776",    "32773",    "32777",    "32774",   "32778",
        "32826", "32886",    "sep",      "32784",    "32781",    "32782",    "32783",   "32869",
        "sep",   "32825",    "32790",    "33023",    "32839",    "32838",    "32858",   "32868",
        "sep",   "box32910", "box32911", "box32912", "box32913", "box32914", "box32915"};
    // Flattening the bar to one string per position lets a single comparison catch a missing,
    // extra or moved button as well as a misplaced separator.
    QStringList actual;
    for (QAction* a : frame().toolBar()->actions()) {
        actual << describe(frame().toolBar(), a);
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(frame().toolBar()->iconSize(), QSize(16, 15));
    EXPECT_FALSE(action(CmdPlaceLineRight)->icon().isNull());
    // An icon made from a missing image file can still count as not null, so a picture is also
    // rendered at the bar's icon size.
    EXPECT_FALSE(action(CmdPlaceLineRight)->icon().pixmap(16, 15).isNull());
    EXPECT_EQ(action(CmdPlaceLineRight)->toolTip(), QStringLiteral("横線を右に配置"));
    EXPECT_EQ(action(CmdPlaceLineRight)->statusTip(), QStringLiteral("横線を挿入"));
}

TEST_F(ShellTest, AttributeBoxesHoldTheirItems) {
    start();
    // The last item of each box ends in *** and stands for no fixed value.
    // StatusPanesStartWithTheirTextsAndFollowPendingValues shows it being selected for a line
    // width that fits no preset.
    const std::pair<int, QStringList> boxes[] = {
        {CmdLineWidthBox, {"線幅0.1mm", "線幅0.3mm", "線幅0.5mm", "線幅1.0mm", "線幅***"}},
        {CmdLineTypeBox, {"実線", "破線", "点線", "一点鎖線", "二点鎖線", "線種***"}},
        {CmdTextHeightBox,
         {"字高1.8mm", "字高2.0mm", "字高2.2mm", "字高2.5mm", "字高2.8mm", "字高3.0mm", "字高3.2mm",
          "字高4.0mm", "字高5.0mm", "字高10mm", "字高***"}},
        {CmdWidthRatioBox,
         {"字比0.5", "字比0.6", "字比0.7", "字比0.8", "字比0.9", "字比1.0", "字比1.2", "字比1.5",
          "字比2.0", "字比***"}},
        {CmdAlignmentBox, {"字基左", "字基中央", "字基右", "字基***"}},
        {CmdTextAngleBox, {"字角 0°", "字角90°", "字角180°", "字角270°", "字角***"}},
    };
    for (const auto& [command, items] : boxes) {
        QComboBox* box = frame().attributeBox(command);
        ASSERT_NE(box, nullptr) << command;
        QStringList actual;
        for (int i = 0; i < box->count(); ++i) {
            actual << box->itemText(i);
        }
        EXPECT_EQ(actual, items) << command;
    }
    EXPECT_EQ(frame().attributeBox(CmdLineWidthBox)->width(), 80);
    EXPECT_EQ(frame().attributeBox(CmdLineTypeBox)->width(), 72);
}

TEST_F(ShellTest, StatusPanesStartWithTheirTextsAndFollowPendingValues) {
    start();
    EXPECT_EQ(frame().countPane()->text(), QStringLiteral("＊＊＊＊＊＊＊＊"));
    EXPECT_EQ(frame().zoomPane()->text(), QStringLiteral("＊＊＊＊＊＊＊＊"));
    QStringList texts;
    // These labels are looked up by type in the status bar and checked by text alone, so their
    // order is left open.
    for (QLabel* label : frame().statusBar()->findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const char* text : {"準備完了", "CAP", "NUM", "SCRL"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
    // A refresh before any magnification is pending must leave the placeholder in the zoom pane.
    frame().refreshStatus();
    EXPECT_EQ(frame().zoomPane()->text(), QStringLiteral("＊＊＊＊＊＊＊＊"));
    int painted = 40;
    int selected = 3;
    // The first function returns a reference, so the frame is able to change the painted count,
    // while the second just reports the selection. The pane is expected to show the 3 of the
    // selection, not the 40.
    frame().setCountSource([&]() -> int& { return painted; }, [&] { return selected; });
    // Values set here reach the widgets at the next refreshStatus. The magnification 250 is shown
    // as "250 %", the value 25 selects the 2.5mm text height, and the value 2 matches no line
    // width preset, so that box falls to its *** item.
    app->program().Settings[SetPendingMagnification] = 250;
    app->program().Settings[104] = 2;
    app->program().Settings[108] = 25;
    frame().refreshStatus();
    EXPECT_EQ(frame().countPane()->text(), QStringLiteral("選択数:3"));
    EXPECT_EQ(frame().zoomPane()->text(), QStringLiteral("表示倍率:250 %"));
    EXPECT_EQ(frame().attributeBox(CmdLineWidthBox)->currentText(), QStringLiteral("線幅***"));
    EXPECT_EQ(frame().attributeBox(CmdTextHeightBox)->currentText(), QStringLiteral("字高2.5mm"));
}

TEST_F(ShellTest, CommandsNotBuiltYetAreGreyed) {
    start();
    for (int command : {CmdCutByLine, CmdCheckDuplicates, CmdClipOutConfirmed}) {
        EXPECT_FALSE(action(command)->isEnabled()) << command;
    }
    // Checked with just the new, empty drawing open, so these commands must be available without a
    // selection. Having both lists guards against everything being enabled or everything being
    // greyed.
    for (int command : {CmdAbout, CmdPrinterSetup, CmdHelpWindow, CmdHelpOverview, CmdExit,
                        CmdToolBar, CmdStatusBar, CmdLineWidth0_1mm, CmdLineWidthCustom, CmdSnap2mm,
                        CmdArrowEnd, CmdConnect, CmdChamferCustom}) {
        EXPECT_TRUE(action(command)->isEnabled()) << command;
    }
}

TEST_F(ShellTest, HelpCommandsOpenTheirDocuments) {
    start();
    const QString previous = QDir::currentPath();
    // The current directory belongs to the whole process. It points at the help folder of the
    // source tree while the command runs and is put back before the first assertion, because a
    // failing ASSERT returns at once and would leave later tests in the wrong folder.
    QDir::setCurrent(QStringLiteral(PLANDRAX_SOURCE_DIR "/src/res/help"));
    action(CmdHelpMoving)->trigger();
    QDir::setCurrent(previous);
    ASSERT_EQ(host.openedDocuments.size(), 1u);
    EXPECT_TRUE(host.openedDocuments[0].ends_with("ヘルプ２.rtf"));
    // The directory has been restored by now, so a path relative to the help folder would not be
    // found here.
    EXPECT_TRUE(fs::exists(host.openedDocuments[0]));
}

TEST_F(ShellTest, GuideWindowStartsAt20_120AndToggles) {
    start();
    Flot* flot = app->guideWindow();
    ASSERT_NE(flot, nullptr);
    EXPECT_TRUE(flot->isVisible());
    EXPECT_EQ(flot->size(), QSize(200, 130));
    // The offset of 20 and 120 counts from the frame's client area, since geometry leaves out the
    // title bar and borders.
    EXPECT_EQ(flot->pos(), frame().geometry().topLeft() + QPoint(20, 120));
    EXPECT_TRUE(action(CmdHelpWindow)->isChecked());
    action(CmdHelpWindow)->trigger();
    EXPECT_FALSE(flot->isVisible());
    EXPECT_FALSE(action(CmdHelpWindow)->isChecked());
    action(CmdHelpWindow)->trigger();
    EXPECT_TRUE(flot->isVisible());
    // Closing must hide the window and keep the object alive, as the pointer is used again right
    // after.
    flot->closeToMainWindow();
    EXPECT_FALSE(flot->isVisible());
}

TEST_F(ShellTest, GuideWindowShowsGuideTextAndReleaseButton) {
    start();
    Flot* flot = app->guideWindow();
    EXPECT_EQ(flot->guideLabel()->text(), QStringLiteral("さぁ、初めましょう"));
    app->program().guideTextCopy = "文字を置きました。";
    app->program().refModeLabelCopy = "on";
    // Changing the program's copies alone is not expected to update the labels; refresh carries
    // them over.
    flot->refresh();
    EXPECT_EQ(flot->guideLabel()->text(), QStringLiteral("文字を置きました。"));
    EXPECT_EQ(flot->modeLabel()->text(), QStringLiteral("基準線編集モード解除→"));
    // isHidden tells whether the button itself was hidden, whatever the state of its parents,
    // which isVisible would mix in.
    EXPECT_FALSE(flot->releaseButton()->isHidden());
    app->program().refModeLabelCopy = "off";
    flot->refresh();
    EXPECT_TRUE(flot->modeLabel()->text().isEmpty());
    EXPECT_TRUE(flot->releaseButton()->isHidden());
    app->program().guideTextCopy.clear();
    app->program().refModeLabelCopy.clear();
}

TEST_F(ShellTest, KeyLocksBecomeLockedModifiers) {
    start();
    Flot* flot = app->guideWindow();
    // Each lock toggles its own modifier and leaves the other alone: Shift, then Shift with Ctrl,
    // then Ctrl alone after the second click on the Shift lock.
    flot->shiftLock()->click();
    EXPECT_EQ(host.lockedModifiers(), Qt::ShiftModifier);
    EXPECT_TRUE(host.isShiftHeld());
    flot->ctrlLock()->click();
    EXPECT_EQ(host.lockedModifiers(), Qt::ShiftModifier | Qt::ControlModifier);
    flot->shiftLock()->click();
    EXPECT_EQ(host.lockedModifiers(), Qt::ControlModifier);
    app.reset(); // closing the program lets the keys go
    // The host outlives the application, so its modifiers can still be read after the reset.
    EXPECT_EQ(host.lockedModifiers(), Qt::KeyboardModifiers());
}

// Plays a drag and drop by sending the events straight to the widget. The events do not own the
// mime data and sendEvent returns after handling, so it is deleted here at the end; a handler has
// to take the paths out before it returns. Whether the enter event was accepted is not checked, so
// the drop arrives even at a widget that refused it.
void drop(QWidget* target, const QStringList& paths) {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths) {
        urls << QUrl::fromLocalFile(p);
    }
    mime->setUrls(urls);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent event(QPointF(50, 50), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    delete mime;
}

TEST_F(ShellTest, DroppedUnsuitableFileIsNamed) {
    start();
    const QString text = QString::fromStdString((folder / "notes.txt").string());
    drop(&frame(), {text, QString::fromStdString((folder / "a.plc").string())});
    // Two paths go in with one drop and exactly one message comes back, naming the text file. The
    // test itself writes neither file.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "このファイルは不適合です。\n\n" + text.toStdString());
}

TEST_F(ShellTest, AttributeBoxRunsItsItemsCommandOnlyWithADrawing) {
    start();
    app->activeChild()->closeQuietly();
    // A closed child may just be marked for later deletion. Sending the deferred deletes now makes
    // sure no drawing is left when the box is used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app->onAttributeBoxClosed(CmdLineWidthBox, "線幅0.5mm");
    EXPECT_EQ(app->router().lastCommand(), 0);
    app->addDrawing(newDrawing(host, app->program()));
    // The same call as before, now with a drawing open, so the difference in lastCommand comes
    // from the drawing alone.
    app->onAttributeBoxClosed(CmdLineWidthBox, "線幅0.5mm");
    EXPECT_EQ(app->router().lastCommand(), CmdLineWidth0_5mm);
    app->onAttributeBoxClosed(CmdLineWidthBox,
                              "線幅***"); // the properties are no attribute command
    EXPECT_EQ(app->router().lastCommand(), CmdLineWidth0_5mm);
}

TEST_F(ShellTest, StartsWithANewMaximisedDrawing) {
    start();
    CChildFrame* child = app->activeChild();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_EQ(child->windowTitle(), QStringLiteral("無題1"));
    // The counter holds the number for the next untitled drawing, so after "無題1" it stands at 2.
    EXPECT_EQ(app->program().Settings[SetUntitledCounter], 2);
}

TEST_F(ShellTest, CloseBoxOnlyEmptiesTheCaptionAndTheTickCloses) {
    start();
    CChildFrame* child = app->activeChild();
    // Becomes null when the child is deleted, which lets the test see the deletion without
    // touching a dead pointer.
    QPointer<CChildFrame> guard(child);
    child->document().setModified();
    // The answer is queued before the close because the question comes later, from the timer,
    // while the test is waiting. The document was marked modified so that there is something to
    // ask about.
    host.answers = {Answer::No};
    // close reports that the window did not close, and no question has been asked yet; the emptied
    // caption is the one visible effect at this point.
    EXPECT_FALSE(child->close());
    EXPECT_TRUE(child->windowTitle().isEmpty());
    EXPECT_TRUE(host.messages.empty());
    // The view's half-second tick, running since its first paint.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.messages.empty(); }, 10000));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "\n保存しますか？");
    QApplication::processEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(frame().mdiArea()->subWindowList().isEmpty());
}

TEST_F(ShellTest, FileOnTheCommandLineIsOpenedAndSavedBack) {
    const fs::path path = folder / "plan.plc";
    const std::string bytes = savedDrawing(host, path);
    app = std::make_unique<CPlandraxApp>(host);
    ASSERT_TRUE(app->initInstance({QString::fromStdString(path.string())}));
    CChildFrame* child = app->activeChild();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), QStringLiteral("plan.plc"));
    EXPECT_EQ(child->document().drawing.figureCount, 1);
    // With the file gone, the comparison below can pass just when the save writes it again;
    // otherwise the untouched old bytes would do.
    fs::remove(path);
    action(CmdSave)->trigger();
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ShellTest, DroppedDrawingIsOpenedAndMissingOneIsTold) {
    start();
    const fs::path path = folder / "dropped.plc";
    savedDrawing(host, path);
    drop(&frame(), {QString::fromStdString(path.string())});
    ASSERT_NE(app->activeChild(), nullptr);
    EXPECT_EQ(app->activeChild()->document().file.path, path.string());
    // The drawing from start-up stays open beside the dropped one, which makes two.
    EXPECT_EQ(frame().mdiArea()->subWindowList().size(), 2);
    // The name has a suitable extension, so the message is about opening and not the one for
    // unsuitable files.
    drop(&frame(), {QString::fromStdString((folder / "gone.dxf").string())});
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, CannotOpenMessage);
}

TEST_F(ShellTest, DroppedPartIsPlacedInTheActiveDrawingAsOneGroup) {
    start();
    const fs::path part = folder / "parts" / "bolt.plb";
    writePartFile(part, partFields({lineFigure(0, 0, 100, 0), lineFigure(0, 10, 100, 10)}));
    drop(&frame(), {QString::fromStdString(part.string())});
    const CPlandraxDoc& doc = app->activeChild()->document();
    EXPECT_EQ(doc.drawing.figureCount, 2);
    EXPECT_EQ(doc.working.selectionCount, 2);
    // Both lines are placed and selected, and the first slot carries group number 1. The window
    // count stays at 1 because a part goes into the active drawing instead of opening one of its
    // own.
    EXPECT_EQ(doc.drawing.slotGroup[0], 1);
    EXPECT_EQ(frame().mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ShellTest, PartNamedOnTheCommandLineLandsOnTheSheetOnceTheViewIsFitted) {
    const fs::path part = folder / "bolt.plb";
    writePartFile(part, partFields({lineFigure(0, 0, 100, 0)}));
    start(part);
    const CPlandraxDoc& doc = app->activeChild()->document();
    // Nothing may be placed right after start-up, since the view has no fitted size yet; the part
    // arrives while the event loop runs in the wait below.
    EXPECT_EQ(doc.drawing.figureCount, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc.drawing.figureCount == 1; }, 10000));
    const Figure& placed = doc.working.selection[0];
    // In the part file the line starts at 0,0. A start beyond a quarter of the sheet in both
    // directions therefore shows that the part was moved onto the sheet and not dropped in its
    // corner.
    EXPECT_GT(placed.x1, doc.sheet.sheetWidth / 4);
    EXPECT_GT(placed.y1, doc.sheet.sheetHeight / 4);
    EXPECT_EQ(app->activeChild()->windowTitle(), QStringLiteral("無題1"));
}

// A DXF file from another program opens with its lines, and one plain message names the entities
// that did not become figures.
TEST_F(ShellTest, OpeningADxfNamesWhatWasNotImportedInOneMessage) {
    start();
    const fs::path path = folder / "other.dxf";
    // One LINE that can be imported, followed by one POINT and, from the loop, six IMAGE entities
    // that cannot.
    std::string entities = "  0\nLINE\n 10\n1\n 20\n1\n 11\n9\n 21\n1\n"
                           "  0\nPOINT\n 10\n1\n 20\n1\n";
    for (int i = 0; i < 6; ++i) {
        entities += "  0\nIMAGE\n 10\n1\n 20\n1\n";
    }
    writeFile(path,
              "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
              "  0\nSECTION\n  2\nENTITIES\n" +
                  entities + "  0\nENDSEC\n  0\nEOF\n",
              std::chrono::seconds(0));
    // Drops whatever start-up may have reported, so that the count below covers the import alone.
    host.messages.clear();
    drop(&frame(), {QString::fromStdString(path.string())});
    ASSERT_NE(app->activeChild(), nullptr);
    EXPECT_EQ(app->activeChild()->document().drawing.figureCount, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    // Entities are counted by type, giving one entry for the six images. IMAGE is named first
    // although the POINT comes earlier in the file, so the list does not follow file order.
    EXPECT_EQ(host.messages[0].text, "読み込めなかった図形: IMAGE 6 個, POINT 1 個");
}

TEST_F(ShellTest, SavingUnderADxfNameWarnsFirst) {
    start();
    CPlandraxDoc& doc = app->activeChild()->document();
    // The capital extension checks that the warning does not depend on the case of the name. The
    // path is set directly, so the save command has a name to use.
    doc.file.path = (folder / "plan.DXF").string();
    action(CmdSave)->trigger();
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.front().text, DxfNameWarning);
    // The message is a warning and does not stop the save: the file is written under the DXF name.
    EXPECT_TRUE(fs::exists(folder / "plan.DXF"));
}

TEST_F(ShellTest, StartUpOffersTheNewerBackupOfTheSaveFolder) {
    using namespace std::chrono_literals;
    // Sets up both cases: a's backup is 540 seconds newer than its drawing, and b's is 540 seconds
    // older. The contents differ so that a drawing replaced by its backup would show.
    writeFile(folder / "a.plc", "old", 600s);
    writeFile(folder / "a.plc~~", "new", 60s);
    writeFile(folder / "b.plc", "kept", 60s);
    writeFile(folder / "b.plc~~", "stale", 600s);
    // The two questions ask different things, so opposite answers both delete the backup and leave
    // the drawing alone. They must be queued before start, which asks them.
    host.answers = {Answer::Yes, Answer::No}; // b's question comes first
    start();
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_NE(host.messages[0].text.find("b.plc のバックアップファイル "), std::string::npos);
    EXPECT_NE(host.messages[1].text.find("a.plc は更新日が新しいバックアップがあります。"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "b.plc~~")); // Yes: the older backup is deleted
    EXPECT_EQ(readFile(folder / "b.plc"), "kept");
    EXPECT_FALSE(fs::exists(folder / "a.plc~~")); // No: the newer backup is deleted
    EXPECT_EQ(readFile(folder / "a.plc"), "old");
}

TEST_F(ShellTest, FolderPathsAreReadAtStartAndWrittenAtExit) {
    start();
    EXPECT_EQ(app->program().savePath, folder.string());
    EXPECT_EQ(app->program().partsPath, (folder / "parts").string());
    // Changed in the program alone; the host's settings are expected to get it when exitInstance
    // runs.
    app->program().partsPath = "/somewhere/parts";
    app->exitInstance();
    EXPECT_EQ(host.settings["bhinpath"], "/somewhere/parts");
    EXPECT_EQ(host.settings["savepath"], folder.string());
}

} // namespace
} // namespace plandrax
