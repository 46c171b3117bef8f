// Command execution with the repeat bookkeeping and the DXF-name warning.
#include "shell/command_router.h"

#include "files/drawing_file.h"
#include "res/command_table.h"

namespace plandrax {
namespace {

// Looks up handlers by command number and remembers which command a repeat has to run. execute
// calls the observer, does the bookkeeping, warns about a DXF name and then calls dispatch, which
// can also be used alone to skip all of that. The range test relies on the attribute box numbers
// being contiguous.
bool isAttributeBox(int command) {
    return command >= CmdLineWidthBox && command <= CmdTextAngleBox;
}

} // namespace

void CommandRouter::setHandler(int command, Handler handler) {
    handlers_[command] = std::move(handler);
}

CommandUpdate CommandRouter::update(int command) const {
    std::optional<CommandUpdate> rule = updateRule_ ? updateRule_(command) : std::nullopt;
    CommandUpdate state = rule.value_or(CommandUpdate{});
    // A rule can grey a command that has a handler, but cannot enable one without.
    state.enabled = state.enabled && hasHandler(command);
    return state;
}

void CommandRouter::execute(int command) {
    if (observer_) {
        observer_(command);
    }
    if (command == CmdRepeat) {
        repeating_ = true;
        // Replaced before the save check, so a repeated save warns again; the observer has already
        // been given CmdRepeat itself.
        command = lastCommand_;
    } else {
        repeating_ = false;
        if (!isAttributeBox(command)) {
            lastCommand_ = command;
        }
    }
    if (command == CmdSave || command == CmdSaveAs) {
        warnOfDxfName();
    }
    dispatch(command);
}

bool CommandRouter::dispatch(int command) {
    auto it = handlers_.find(command);
    if (it == handlers_.end()) {
        return false;
    }
    // A handler may replace the handler table; keep this one alive while it runs.
    Handler handler = it->second;
    handler();
    return true;
}

void CommandRouter::warnOfDxfName() {
    if (isDxfName(activePath_())) {
        host_.tell(DxfNameWarning);
    }
}

} // namespace plandrax
