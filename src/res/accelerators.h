// The accelerator keys of the main window.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace plandrax {

struct Accelerator {
    // The key in Qt's portable key-sequence form ("Ctrl+N", "Shift+Del", "Ctrl+Num++").
    std::string_view keys;
    int command;
};

std::span<const Accelerator> acceleratorTable();

// The command of a key in the portable form; nothing for a key without one.
std::optional<int> acceleratorCommand(std::string_view keys);

} // namespace plandrax
