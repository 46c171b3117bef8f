// One QAction per command of the command table.
#include "app/command_actions.h"

#include "app/qt_text.h"
#include "res/accelerators.h"
#include "res/command_table.h"
#include "shell/command_router.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>

namespace plandrax {

// Builds one QAction for each command in the table, so that every place showing a command shares
// its text, icon, keys and state. The constructor makes all actions first, then attaches the
// accelerators and asks the router for the first enabled states. A triggered action passes its
// command number to the router, and refreshEnabled can be repeated whenever the router's answers
// may have changed.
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
        // setShortcuts replaces the whole list, so a command's keys are gathered before this call.
        // An accelerator for a command without an action makes at() throw.
        actions_.at(command)->setShortcuts(sequences);
    }
    refreshEnabled();
}

QAction* CommandActions::makeAction(int command) {
    // The command must be in the table, as the result is dereferenced at once; the constructor
    // passes only table numbers.
    const CommandInfo& info = *findCommand(command);
    auto* a = new QAction(qtText(info.label), this);
    a->setData(command);
    a->setStatusTip(qtText(promptStatusText(info.prompt)));
    const std::string_view tip = promptTooltip(info.prompt);
    a->setToolTip(tip.empty() ? qtText(promptStatusText(info.prompt)) : qtText(tip));
    if (!info.icon.empty()) {
        a->setIcon(commandIcon(QStringLiteral(":/icons/%1.svg").arg(qtText(info.icon))));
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
        // A command without a check value keeps whatever check state its action has.
        if (state.checked) {
            a->setCheckable(true);
            a->setChecked(*state.checked);
        }
    }
}

QIcon commandIcon(const QString& file) {
    const QIcon drawn(file);
    QIcon icon;
    for (const QSize size : {QSize(16, 15), QSize(32, 30)}) {
        const QPixmap normal = drawn.pixmap(size);
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(fadedPixmap(normal), QIcon::Disabled);
    }
    return icon;
}

QPixmap fadedPixmap(const QPixmap& pixmap) {
    // This format gives each pixel one QRgb with unmultiplied alpha, so the loop can change grey
    // and alpha separately.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Maps black to 170 and white to 255, so dark lines turn pale: a grey of 128 gives 170
            // + 42 = 212. Full alpha 255 drops to 191.
            const int grey = 170 + qGray(line[x]) * 85 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 4);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace plandrax
