// The drawing windows in the main window's document area: kept maximised while the layout
// says so, arranged by the window menu's commands and listed at the end of that menu.
#pragma once

#include "shell/window_layout.h"

#include <QList>
#include <QObject>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace plandrax {

class DrawingWindows : public QObject {
    Q_OBJECT

public:
    // `windowMenu` gets the list of the windows after its own items.
    DrawingWindows(QMdiArea* area, QMenu* windowMenu, QObject* parent);

    // Shows a new drawing window, maximised.
    void add(QMdiSubWindow* child);

    void cascade();
    void tile(TileDirection direction);
    // Lines the minimised windows up along the area's bottom.
    void arrangeIcons();

    const WindowLayoutState& layout() const { return state_; }

    // Lists the open windows at the end of the window menu, the active one checked.
    void listInMenu();

private:
    void onActivated(QMdiSubWindow* child);
    void onStateChanged(QMdiSubWindow* child, Qt::WindowStates before, Qt::WindowStates now);

    QMdiArea* area_;
    QMenu* menu_;
    QList<QAction*> listed_;
    WindowLayoutState state_;
    bool switching_ = false; // the area restores the window losing the focus: not the user
};

} // namespace plandrax
