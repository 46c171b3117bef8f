// The parts browser's window.
#include "files/qt/parts_browser_dialog.h"

#include "display/qt/text_font_resolver.h"
#include "platform/qt/painter_surface.h"
#include "res/context_menus.h"
#include "res/parts_menus.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace plandrax {
namespace {

// The tree's place left of the first column, and the size the browser opens with.
constexpr int TreeMargin = 6;
// 300 - 2 * 6 = 288, which leaves the same margin on both sides of the tree.
constexpr int TreeWidth = PartsGrid::Left - 2 * TreeMargin;

Rgb rgbOf(const QColor& colour) {
    return {uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())};
}

QString labelOf(const MenuEntry& entry) {
    return QString::fromUtf8(entryLabel(entry).data(), qsizetype(entryLabel(entry).size()));
}

} // namespace

PartsGridView::PartsGridView(PartsBrowser& rules, QWidget* parent)
    : QWidget(parent), rules_(rules) {
    setAutoFillBackground(true);
}

// Takes the style's scroll bar width off the view. Painting, the bar's place and the rules' client
// size use this one value, so clicks and drawn cells agree.
int PartsGridView::gridWidth() const {
    return width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void PartsGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterSurface surface(painter, gridWidth(), height(), rawFontFor);
    surface.setScreenMapping(100, 0, 0);
    rules_.paintGrid(surface, rgbOf(palette().color(QPalette::Window)));
    // Told after the paint, once each: a message box inside a paint would paint again.
    QTimer::singleShot(0, this, [this] { rules_.reportPreviewFailures(); });
}

void PartsGridView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        return;
    }
    // The right button marks the cell too, before the menu opens, so the menu's commands find the
    // new mark. The menu also opens where there is no part.
    const bool onPart = rules_.clickCell(at.x(), at.y());
    if (onPart) {
        emit marked();
    }
    if (event->button() == Qt::RightButton) {
        emit contextMenuRequested(event->globalPosition().toPoint());
    }
}

void PartsGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Qt sends this in place of the second press, so the cell is looked up again here; off a part,
    // nothing is placed.
    if (event->button() == Qt::LeftButton && rules_.clickCell(at.x(), at.y())) {
        emit marked();
        emit placeRequested();
    }
}

void PartsGridView::wheelEvent(QWheelEvent* event) {
    // Qt gives 120 per wheel notch, and fine wheels send less. The rest is carried over: three
    // steps of 50 make 150, which scrolls one notch and keeps 30. Division rounds towards zero, so
    // turning back works alike with negative values.
    wheelRest_ += event->angleDelta().y();
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    if (notches != 0) {
        rules_.wheel(notches);
        emit scrolled();
    }
}

// The tree and scroll bar are children of the grid view, so they lie over it in its own
// coordinates, and grid_ must stay declared before them. User input goes to the rules first;
// showRules then copies the rules' state back into the widgets.
PartsBrowserDialog::PartsBrowserDialog(PartsBrowser& rules, QWidget* parent)
    : QDialog(parent), rules_(rules), menu_(new QMenuBar(this)),
      grid_(new PartsGridView(rules, this)), tree_(new QTreeWidget(grid_)),
      scrollBar_(new QScrollBar(Qt::Vertical, grid_)) {
    setWindowTitle(QString::fromUtf8(PartsBrowser::Title));
    const auto browserMenu = partsBrowserMenu();
    for (size_t i = 0; i < browserMenu.size(); ++i) {
        const MenuEntry& entry = browserMenu[i];
        const int id = entry.command;
        // The last entry becomes a button in the menu bar's right corner instead of a normal menu
        // action.
        if (i + 1 == browserMenu.size()) {
            auto* help = new QToolButton(menu_);
            help->setText(labelOf(entry));
            help->setAutoRaise(true);
            connect(help, &QToolButton::clicked, this, [this, id] { runItem(id); });
            menu_->setCornerWidget(help, Qt::TopRightCorner);
        } else {
            connect(menu_->addAction(labelOf(entry)), &QAction::triggered, this,
                    [this, id] { runItem(id); });
        }
    }
    tree_->setHeaderHidden(true);
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const auto it = std::find(items_.begin(), items_.end(), item);
        // An item's place in items_ is its entry index in the rules' tree. The showing_ flag keeps
        // changes made by the dialog itself from coming back as user choices.
        if (!showing_ && it != items_.end()) {
            rules_.selectEntry(int32_t(it - items_.begin()));
            showRules();
        }
    });
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int row) {
        if (!showing_) {
            rules_.scrollToRow(row);
            showRules();
        }
    });
    connect(grid_, &PartsGridView::marked, this, &PartsBrowserDialog::showRules);
    connect(grid_, &PartsGridView::scrolled, this, &PartsBrowserDialog::showRules);
    connect(grid_, &PartsGridView::placeRequested, this, [this] { runItem(PartsOk); });
    connect(grid_, &PartsGridView::contextMenuRequested, this,
            &PartsBrowserDialog::showContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menu_);
    layout->addWidget(grid_);
    // 450 x 112 pixels: room for one column with up to 30 pixels of scroll bar, and for one row,
    // as (112 - 12) / 100 = 1.
    grid_->setMinimumSize(PartsGrid::Left + PartsGrid::ColumnPitch + 30,
                          PartsGrid::TopMargin + PartsGrid::RowPitch);
    resize(PartsBrowser::DefaultClientWidth, PartsBrowser::DefaultClientHeight + 30);
    fillTree();
}

void PartsBrowserDialog::fillTree() {
    // Clearing the tree can change its current item while items_ still holds the old pointers, so
    // the handler must be off.
    showing_ = true;
    tree_->clear();
    items_.clear();
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon partIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const PartsEntry& entry : rules_.tree().entries) {
        // The parent's item is already there, because a folder's entry comes before its contents.
        auto* item = entry.parent < 0 ? new QTreeWidgetItem(tree_)
                                      : new QTreeWidgetItem(items_[size_t(entry.parent)]);
        item->setText(0, QString::fromStdString(entry.name));
        item->setIcon(0, entry.isPart() ? partIcon : folderIcon);
        // One item per entry, in the same order; selection in both directions relies on this.
        items_.push_back(item);
    }
    tree_->expandAll();
    showing_ = false;
    showRules();
}

// Places the tree and scroll bar by hand, since no layout manages them inside the grid view. The
// rules must learn the new size before showRules reads the row count and scroll range from them.
void PartsBrowserDialog::layoutGrid() {
    const int barWidth = grid_->width() - grid_->gridWidth();
    tree_->setGeometry(TreeMargin, TreeMargin, TreeWidth, grid_->height() - 2 * TreeMargin);
    scrollBar_->setGeometry(grid_->gridWidth(), 0, barWidth, grid_->height());
    rules_.setClient(grid_->gridWidth(), grid_->height());
    showRules();
}

void PartsBrowserDialog::showRules() {
    showing_ = true;
    const int32_t selected = rules_.selectedEntry();
    // The rules may have no selection, or an index that items_ does not hold; the tree's current
    // item then stays.
    if (selected >= 0 && size_t(selected) < items_.size()) {
        tree_->setCurrentItem(items_[size_t(selected)]);
    }
    // The range goes before the value, because the scroll bar clamps a value to the range it has.
    // Changing the range can itself move the value, which showing_ hides from the handler.
    scrollBar_->setRange(0, rules_.lastFirstRow());
    scrollBar_->setPageStep(std::max(rules_.grid().rows(), 1));
    scrollBar_->setValue(rules_.firstRow());
    showing_ = false;
    grid_->update();
}

void PartsBrowserDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutGrid();
}

void PartsBrowserDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    layoutGrid();
}

void PartsBrowserDialog::showContextMenu(QPoint global) {
    QMenu menu(this);
    for (const MenuEntry& entry : partsContextMenu()) {
        const int id = entry.command;
        connect(menu.addAction(labelOf(entry)), &QAction::triggered, this,
                [this, id] { runItem(id); });
    }
    // Blocks until the menu closes, so the local menu outlives the actions it triggers.
    menu.exec(global);
}

void PartsBrowserDialog::runItem(int id) {
    const auto chooseFolder = [this](const std::string& start) -> std::optional<std::string> {
        const QString folder = QFileDialog::getExistingDirectory(
            this, QStringLiteral("フォルダー変更"), QString::fromStdString(start));
        // A cancelled folder dialog gives an empty string, passed on as no choice.
        return folder.isEmpty() ? std::nullopt : std::optional(folder.toStdString());
    };
    // A value from the rules ends the dialog with that code. Otherwise the window stays open, and
    // only deleting or changing the folder rebuilds the tree, even if the user backed out.
    if (const std::optional<int> end = rules_.menuCommand(id, chooseFolder)) {
        done(*end);
    } else if (id == PartsDelete || id == PartsChangeFolder) {
        fillTree(); // walked again
        layoutGrid();
    }
}

int runPartsBrowserDialog(DialogRules& rules, QWidget* parent) {
    // The cast is unchecked: the caller must pass rules that really are a PartsBrowser.
    PartsBrowser& browser = static_cast<PartsBrowser&>(rules);
    PartsBrowserDialog dialog(browser, parent);
    const int code = dialog.exec();
    // Escape and closing the window end here without passing through runItem, so the rules are
    // told of the cancel now. Other codes go back to the caller unchanged.
    if (code == QDialog::Rejected) {
        browser.cancel();
        return DialogCancel;
    }
    return code;
}

} // namespace plandrax
