// The drawing windows in the main window's document area.
#include "app/drawing_windows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace plandrax {

DrawingWindows::DrawingWindows(QMdiArea* area, QMenu* windowMenu, QObject* parent)
    : QObject(parent), area_(area), menu_(windowMenu) {
    connect(area_, &QMdiArea::subWindowActivated, this, &DrawingWindows::onActivated);
    if (menu_) {
        connect(menu_, &QMenu::aboutToShow, this, &DrawingWindows::listInMenu);
    }
}

void DrawingWindows::add(QMdiSubWindow* child) {
    area_->addSubWindow(child);
    // Waiting behind the active window, a drawing keeps the area's size, so that its view
    // fits the sheet to about the size it shows it at.
    child->resize(area_->size());
    connect(child, &QMdiSubWindow::aboutToActivate, this, [this] { switching_ = true; });
    connect(child, &QMdiSubWindow::windowStateChanged, this,
            [this, child](Qt::WindowStates before, Qt::WindowStates now) {
                onStateChanged(child, before, now);
            });
    state_.windowMaximised(); // a new drawing's window always comes maximised
    child->showMaximized();
}

void DrawingWindows::onActivated(QMdiSubWindow* child) {
    switching_ = false;
    if (child && state_.maximised() && !child->isMaximized() && !child->isMinimized()) {
        child->showMaximized();
    }
}

// Only a window maximised while it is active counts as the user's: the area maximises and
// restores the windows it switches between by itself.
void DrawingWindows::onStateChanged(QMdiSubWindow* child, Qt::WindowStates before,
                                    Qt::WindowStates now) {
    if (!switching_ && child == area_->activeSubWindow() && now.testFlag(Qt::WindowMaximized) &&
        !before.testFlag(Qt::WindowMaximized)) {
        state_.windowMaximised();
    }
}

void DrawingWindows::cascade() {
    state_.arranged();
    area_->cascadeSubWindows();
}

void DrawingWindows::tile(TileDirection direction) {
    state_.arranged();
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* child : area_->subWindowList()) {
        if (!child->isMinimized()) {
            windows << child;
        }
    }
    const QSize size = area_->viewport()->size();
    const auto rects = tileWindows(int(windows.size()), size.width(), size.height(), direction);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const WindowRect& r = rects[size_t(i)];
        windows[i]->showNormal();
        windows[i]->setGeometry(r.x, r.y, r.width, r.height);
    }
}

void DrawingWindows::arrangeIcons() {
    state_.arranged();
    int x = 0;
    for (QMdiSubWindow* child : area_->subWindowList()) {
        if (child->isMinimized()) {
            child->move(x, area_->viewport()->height() - child->height());
            x += child->width();
        }
    }
}

void DrawingWindows::listInMenu() {
    for (QAction* action : listed_) {
        menu_->removeAction(action);
        delete action;
    }
    listed_.clear();
    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    if (windows.isEmpty()) {
        return;
    }
    listed_ << menu_->addSeparator();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* child = windows[i];
        const std::string label = numberedMenuLabel(size_t(i), child->windowTitle().toStdString());
        QAction* action = menu_->addAction(QString::fromStdString(label));
        action->setCheckable(true);
        action->setChecked(child == area_->activeSubWindow());
        connect(action, &QAction::triggered, child,
                [this, child] { area_->setActiveSubWindow(child); });
        listed_ << action;
    }
}

} // namespace plandrax
