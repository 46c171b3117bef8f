// The accelerator keys of the main window.
#pragma once

#include <span>
#include <string_view>

namespace plandrax {

struct Accelerator {
    // The key in Qt's portable key-sequence form ("Ctrl+N", "Shift+Del", "Ctrl+Num++").
    std::string_view keys;
    int command;
};

std::span<const Accelerator> acceleratorTable();

} // namespace plandrax
