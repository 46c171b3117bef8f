// The parts browser's window over its rules: the menu bar, the folder tree, the grid of
// thumbnails and its scroll bar.
#pragma once

#include "files/parts_browser.h"

#include <QDialog>
#include <QWidget>

class QMenuBar;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace plandrax {

// The grid's area: its client pixels are the ones of the grid geometry (the tree lies over its
// left part, the scroll bar along its right edge).
class PartsGridView : public QWidget {
    Q_OBJECT

public:
    PartsGridView(PartsBrowser& rules, QWidget* parent);

    // The width the grid lays its columns out in: the view without its scroll bar.
    int gridWidth() const;

signals:
    // A click marked a cell; a double click on a part asks for it to be placed.
    void marked();
    void placeRequested();
    void contextMenuRequested(QPoint global);
    void scrolled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    PartsBrowser& rules_;
    int wheelRest_ = 0;
};

class PartsBrowserDialog : public QDialog {
    Q_OBJECT

public:
    PartsBrowserDialog(PartsBrowser& rules, QWidget* parent = nullptr);

    QMenuBar* menu() const { return menu_; }
    QTreeWidget* tree() const { return tree_; }
    PartsGridView* grid() const { return grid_; }
    QScrollBar* scrollBar() const { return scrollBar_; }

    // Runs an item of the browser's menus (PartsMenuId or a browser command).
    void runItem(int id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillTree();
    void layoutGrid();
    // Shows the rules' selection and scroll position.
    void showRules();
    void showContextMenu(QPoint global);

    PartsBrowser& rules_;
    QMenuBar* menu_;
    PartsGridView* grid_;
    QTreeWidget* tree_;
    QScrollBar* scrollBar_;
    std::vector<QTreeWidgetItem*> items_;
    bool showing_ = false;
};

// Runs the browser over rules that are a PartsBrowser; DialogOk when a part is to be placed.
int runPartsBrowserDialog(DialogRules& rules, QWidget* parent);

} // namespace plandrax
