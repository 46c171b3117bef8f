// Runs commands by number, with the bookkeeping for repeating the last one.
#pragma once

#include "edit/command_updates.h"
#include "platform/host.h"

#include <functional>
#include <map>
#include <string>

namespace plandrax {

class CommandRouter {
public:
    using Handler = std::function<void()>;

    // `activePath` gives the path name of the active drawing (empty without one).
    CommandRouter(Host& host, std::function<std::string()> activePath)
        : host_(host), activePath_(std::move(activePath)) {}

    // A command without a handler is not built yet: its menu item and button stay greyed.
    void setHandler(int command, Handler handler);
    bool hasHandler(int command) const { return handlers_.contains(command); }

    // The update handlers: ticks and enabling of the commands that have a rule.
    using UpdateRule = std::function<std::optional<CommandUpdate>(int command)>;
    void setUpdateRule(UpdateRule rule) { updateRule_ = std::move(rule); }
    // A command is enabled when it has a handler and its rule allows it.
    CommandUpdate update(int command) const;

    // A command chosen by the user (menu, key, button): "コマンド再" runs the last command
    // again; other commands are remembered as the last one (except the attribute boxes, which
    // record the command of their item); saving under a ".dxf" name warns first.
    void execute(int command);

    // Runs a command's handler without any bookkeeping; false when it has none.
    bool dispatch(int command);

    // Told of every command the user chooses, before it runs (recordings).
    void setObserver(std::function<void(int)> observer) { observer_ = std::move(observer); }

    int lastCommand() const { return lastCommand_; }
    bool repeating() const { return repeating_; }

private:
    void warnOfDxfName();

    Host& host_;
    std::function<std::string()> activePath_;
    std::map<int, Handler> handlers_;
    UpdateRule updateRule_;
    std::function<void(int)> observer_;
    int lastCommand_ = 0;
    bool repeating_ = false;
};

// A handler that runs `action` on what `active` gives (the active window or drawing), and does
// nothing while it gives nullptr.
template <typename Target, typename Action>
CommandRouter::Handler onActive(const std::function<Target*()>& active, Action action) {
    return [active, action] {
        if (Target* target = active()) {
            action(*target);
        }
    };
}

// The warning shown before a drawing with a ".dxf" name is saved.
inline constexpr const char* DxfNameWarning =
    "ファイル名がＤＸＦファイルになっています。気を付けてください。\nＤＸＦファイルのまま保存し"
    "ても様々な制約で現状復帰しなくなります。";

} // namespace plandrax
