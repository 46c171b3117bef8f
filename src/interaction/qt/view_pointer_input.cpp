// The drawing view's mouse buttons and moves, handed to the pointer rules of the core, and its
// context menus.
#include "interaction/modifier_keys.h"
#include "interaction/qt/plandrax_view_widget.h"

#include <QMenu>
#include <QMouseEvent>

namespace plandrax {
namespace {

// Turns Qt mouse events into PointerInput values, passes them to the pointer rules and carries out
// what comes back. Left presses, moves and left releases yield a PointerOutcome, which apply()
// turns into a status message, a cursor and a redraw. A right release yields a menu instead, which
// is shown at the pointer and whose chosen command is emitted as a signal. All these calls work
// with the same pointer_.
Qt::CursorShape cursorOf(PointerShape shape) {
    switch (shape) {
    case PointerShape::SizeAll:
        return Qt::SizeAllCursor;
    case PointerShape::Hand:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Calls itself for each submenu, so a command at any depth reports its number through the same
// `choose`.
void fillMenu(QMenu& menu, const std::vector<ContextMenuItem>& items,
              const std::function<void(int)>& choose) {
    for (const ContextMenuItem& item : items) {
        const QString label = QString::fromStdString(item.label);
        switch (item.kind) {
        case MenuEntry::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuEntry::Kind::Submenu: {
            QMenu* sub = menu.addMenu(label);
            sub->setEnabled(item.enabled);
            fillMenu(*sub, item.items, choose);
            break;
        }
        case MenuEntry::Kind::Command: {
            QAction* action = menu.addAction(label);
            action->setEnabled(item.enabled);
            const int command = item.command;
            QObject::connect(action, &QAction::triggered, &menu,
                             [choose, command] { choose(command); });
            break;
        }
        }
    }
}

} // namespace

PointerInput PlandraxViewWidget::pointerInput(const QMouseEvent* event) const {
    const Qt::KeyboardModifiers held = event->modifiers();
    // Either source is enough: a Shift that only the host reports counts too, and with both keys
    // held the flags combine to ModShift | ModCtrl.
    const bool shift = held.testFlag(Qt::ShiftModifier) || view_.host.isShiftHeld();
    const bool ctrl = held.testFlag(Qt::ControlModifier) || view_.host.isCtrlHeld();
    const QPoint at = event->position().toPoint();
    // Qt gives buttons() as the state after the event, so leftDown is true in a left press and
    // already false in the release of that button.
    return {.px = at.x(),
            .py = at.y(),
            .modifiers = (shift ? ModShift : 0) | (ctrl ? ModCtrl : 0),
            .leftDown = event->buttons().testFlag(Qt::LeftButton)};
}

void PlandraxViewWidget::apply(const PointerOutcome& outcome) {
    if (outcome.status) {
        emit messageText(QString::fromStdString(*outcome.status));
    }
    if (outcome.shape) {
        viewport()->setCursor(cursorOf(*outcome.shape));
    }
    // A full repaint takes precedence; the overlay alone is updated only when no repaint is asked
    // for.
    if (outcome.repaint) {
        invalidateAll();
    } else if (outcome.overlay) {
        updateOverlay();
    }
}

void PlandraxViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        apply(pressLeft(pointer_, pointerInput(event)));
    }
    event->accept();
}

void PlandraxViewWidget::mouseMoveEvent(QMouseEvent* event) {
    apply(movePointer(pointer_, pointerInput(event)));
    event->accept();
}

void PlandraxViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        apply(releaseLeft(pointer_, pointerInput(event)));
    } else if (event->button() == Qt::RightButton) {
        activateWindow();
        const ContextMenu menu = clickRight(pointer_, pointerInput(event), available_);
        showContextMenu(menu, event->globalPosition().toPoint());
    }
    event->accept();
}

void PlandraxViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is no press of its own: it neither selects nor grabs.
    event->accept();
}

void PlandraxViewWidget::showContextMenu(const ContextMenu& menu, const QPoint& globalPosition) {
    QMenu popup(this);
    // Stays 0 when the menu is dismissed, so an item with command 0 would emit nothing. exec()
    // returns only once the menu has closed, so the lambda's reference to this local holds while
    // the menu is open.
    int chosen = 0;
    fillMenu(popup, menu.items, [&chosen](int command) { chosen = command; });
    popup.exec(globalPosition);
    if (chosen != 0) {
        emit commandChosen(chosen);
    }
}

} // namespace plandrax
