// One QAction per command of the command table.
#include "app/command_actions.h"

#include "app/qt_text.h"
#include "res/accelerators.h"
#include "res/command_table.h"
#include "shell/command_router.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>

namespace plandrax {

CommandActions::CommandActions(CommandRouter& router, QObject* parent)
    : QObject(parent), router_(router) {
    for (const CommandInfo& info : commandTable()) {
        actions_[info.id] = makeAction(info.id);
    }
    std::map<int, QList<QKeySequence>> keys;
    for (const Accelerator& accel : acceleratorTable()) {
        keys[accel.command] << QKeySequence::fromString(qtText(accel.keys),
                                                        QKeySequence::PortableText);
    }
    for (auto& [command, sequences] : keys) {
        actions_.at(command)->setShortcuts(sequences);
    }
    refreshEnabled();
}

QAction* CommandActions::makeAction(int command) {
    const CommandInfo& info = *findCommand(command);
    auto* a = new QAction(qtText(info.label), this);
    a->setData(command);
    a->setStatusTip(qtText(promptStatusText(info.prompt)));
    const std::string_view tip = promptTooltip(info.prompt);
    a->setToolTip(tip.empty() ? qtText(promptStatusText(info.prompt)) : qtText(tip));
    if (!info.icon.empty()) {
        a->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(qtText(info.icon))));
    }
    // Keys reach the commands wherever the focus is inside the main window.
    a->setShortcutContext(Qt::ApplicationShortcut);
    connect(a, &QAction::triggered, this, [this, command] { router_.execute(command); });
    return a;
}

QAction* CommandActions::action(int command) const {
    auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

void CommandActions::refreshEnabled() {
    for (auto& [command, a] : actions_) {
        const CommandUpdate state = router_.update(command);
        a->setEnabled(state.enabled);
        if (state.checked) {
            a->setCheckable(true);
            a->setChecked(*state.checked);
        }
    }
}

} // namespace plandrax
