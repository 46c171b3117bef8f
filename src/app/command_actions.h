// One QAction per command of the command table, shared by the menus, keys and toolbar.
#pragma once

#include <map>

#include <QObject>

class QAction;
class QIcon;
class QPixmap;
class QString;

namespace plandrax {

class CommandRouter;

class CommandActions : public QObject {
    Q_OBJECT

public:
    CommandActions(CommandRouter& router, QObject* parent);

    // The action of a command; nullptr for a number not in the table.
    QAction* action(int command) const;

    // The update handlers: greys every command that has no handler yet or whose rule forbids
    // it now, and sets the check marks.
    void refreshEnabled();

private:
    QAction* makeAction(int command);

    CommandRouter& router_;
    std::map<int, QAction*> actions_;
};

// The icon of a command from its drawing file. The toolkit's disabled look leaves the thin
// dark lines of these icons nearly as dark as enabled ones, so a disabled icon is their faded
// grey.
QIcon commandIcon(const QString& file);
QPixmap fadedPixmap(const QPixmap& pixmap);

} // namespace plandrax
