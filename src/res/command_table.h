// The program's commands: number, menu label, status prompt and tooltip, toolbar icon.
#pragma once

#include "res/command_ids.h"

#include <span>
#include <string_view>

namespace plandrax {

struct CommandInfo {
    int id;
    // The menu label as the menus show it ("\t" starts the key shown at the right); empty for
    // commands that only keys, context menus or dialogs reach under their own labels.
    std::string_view label;
    // The status bar text, then after "\n" the tooltip; empty when the command has none.
    std::string_view prompt;
    // The toolbar icon's resource name; empty when the command has no button.
    std::string_view icon;
};

// Every command of the program, each number once.
std::span<const CommandInfo> commandTable();

// The entry of `id`, or nullptr.
const CommandInfo* findCommand(int id);

// The status bar part of a prompt (before the line break) and the tooltip part (after it).
std::string_view promptStatusText(std::string_view prompt);
std::string_view promptTooltip(std::string_view prompt);

} // namespace plandrax
