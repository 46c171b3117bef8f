// The parts browser's window: the tree, the painted grid, marking by the pointer and the menus.
#include "files/qt/parts_browser_dialog.h"
#include "platform/scripted_host.h"
#include "res/parts_menus.h"
#include "tests/support/part_files.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace plandrax {
namespace {

// Each test opens a real dialog over one rules object and a scratch folder of forty generated part
// files. The dialog shows what the rules hold, and pointer, tree and menu input is checked by the
// state it leaves in those rules. The tree must be built before a dialog opens on it, so SetUp
// does that after writing the files.
class PartsBrowserDialogTest : public ::testing::Test {
protected:
    // Declaration order matters: partsPath is read from folder, and rules takes host and
    // partsPath, so each must be built before its user.
    ScratchFolder folder{"parts-dialog"};
    std::string partsPath = folder.path().string();
    ScriptedHost host;
    PartsBrowser rules{host, partsPath};

    void SetUp() override {
        for (int i = 1; i <= 40; ++i) {
            // Starting at 101 keeps the numbers three digits long, so name order and numeric order
            // agree: p101 comes first and p140 last.
            const std::string number = std::to_string(100 + i);
            writePartFile(folder / "機械" / ("p" + number + ".plb"),
                          partFields({boxFigure(0, 0, 20 * i, 100)}));
        }
        rules.buildTree();
    }

    // The grid view's pixels as painted now.
    static QImage painted(PartsBrowserDialog& dialog) {
        // A new QImage has a device pixel ratio of 1, so its pixel coordinates match the widget's
        // own.
        QImage image(dialog.grid()->size(), QImage::Format_RGB32);
        dialog.grid()->render(&image);
        return image;
    }
};

TEST_F(PartsBrowserDialogTest, ShowsTheMenusAndTheTreeOfFoldersAndParts) {
    PartsBrowserDialog dialog(rules);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("部品の選択"));
    QStringList labels;
    for (const QAction* action : dialog.menu()->actions()) {
        labels << action->text();
    }
    EXPECT_EQ(labels, (QStringList{"フォルダー変更", "部品の登録 ", "図枠の登録", "部品/図枠の削除",
                                   "OK", "キャンセル"}));
    const auto* help = qobject_cast<QToolButton*>(dialog.menu()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), QStringLiteral("ヘルプ"));
    ASSERT_EQ(dialog.tree()->topLevelItemCount(), 1);
    const QTreeWidgetItem* root = dialog.tree()->topLevelItem(0);
    EXPECT_EQ(root->text(0), QString::fromStdString(partsPath));
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("機械"));
    EXPECT_EQ(root->child(0)->childCount(), 40);
    EXPECT_TRUE(root->child(0)->isExpanded());
    EXPECT_EQ(dialog.tree()->currentItem(), root->child(0)->child(0));
}

TEST_F(PartsBrowserDialogTest, PaintsTheGridOfThumbnailsWithTheMarkedCellFramed) {
    PartsBrowserDialog dialog(rules);
    // The width the grid widget has beyond gridWidth() is added, so that the cells get exactly
    // 660; the fixed pixel positions below depend on this.
    dialog.resize(660 + dialog.grid()->width() - dialog.grid()->gridWidth(), 354);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.grid()->gridWidth(), 660);
    ASSERT_EQ(rules.grid().columns(), 3);
    const QImage image = painted(dialog);
    const int rows = rules.grid().rows();
    // The first cell is framed black, the second in the window's colour, both white inside.
    const int top = image.height() - rules.grid().cellTopLeft(0).y;
    EXPECT_EQ(image.pixelColor(300, top + 40), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(420, top + 40), dialog.grid()->palette().color(QPalette::Window));
    EXPECT_EQ(image.pixelColor(305, top + 5), QColor(Qt::white));
    // Each thumbnail's box outline is drawn in black inside its cell.
    int darkInSecond = 0;
    for (int x = 425; x < 515; ++x) {
        for (int y = top + 5; y < top + 75; ++y) {
            darkInSecond += image.pixelColor(x, y).lightness() < 100;
        }
    }
    EXPECT_GT(darkInSecond, 50);
    // Forty parts in 3 columns fill 14 rows, the last holding one part, so scrolling stops when
    // that row is the lowest visible.
    EXPECT_EQ(dialog.scrollBar()->maximum(), 14 - rows);
}

TEST_F(PartsBrowserDialogTest, AClickMarksACellAndTheTreeFollows) {
    PartsBrowserDialog dialog(rules);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.grid(), Qt::LeftButton, {}, QPoint(430, 130));
    // The click lands in the second cell of the second row. Numbers start at 1, so with 3 columns
    // this is part 5.
    const int32_t number = rules.grid().columns() + 2;
    EXPECT_EQ(rules.marked(), number);
    EXPECT_EQ(dialog.tree()->currentItem()->text(0),
              QString::fromStdString(rules.tree().part(number)->name));
    // The other direction: child index 39 is part 40, and choosing it must also scroll the grid.
    dialog.tree()->setCurrentItem(dialog.tree()->topLevelItem(0)->child(0)->child(39));
    EXPECT_EQ(rules.marked(), 40);
    EXPECT_EQ(dialog.scrollBar()->value(), rules.firstRow());
    EXPECT_GT(rules.firstRow(), 0);
}

TEST_F(PartsBrowserDialogTest, OkEndsWithThePartToPlaceAndRegisteringWithItsAction) {
    // Registering ends with DialogCancel too, so only rules.action tells it from a plain cancel.
    for (const auto& [item, code, action] :
         {std::tuple{int(PartsOk), int(DialogOk), PartsAction::Place},
          {int(PartsRegister), int(DialogCancel), PartsAction::RegisterPart},
          {int(CmdRegisterFrameOverwrite), int(DialogCancel), PartsAction::OverwriteFrame}}) {
        PartsBrowserDialog dialog(rules);
        dialog.runItem(item);
        EXPECT_EQ(dialog.result(), code) << item;
        EXPECT_EQ(rules.action, action) << item;
    }
    // Nothing in the loop moves the mark, so the path is still that of the first part.
    EXPECT_EQ(rules.chosenPath, (folder / "機械/p101.plb").string());
}

} // namespace
} // namespace plandrax
