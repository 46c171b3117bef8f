// The menu bar of the main window: menus, items and separators in order.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace plandrax {

struct MenuEntry {
    enum class Kind { Command, Separator, Submenu };
    Kind kind = Kind::Command;
    int command = 0;              // Kind::Command: its number
    std::string_view title;       // Kind::Submenu: its title; Kind::Command: its own label, when it
                                  // is not the command table's
    std::vector<MenuEntry> items; // Kind::Submenu: its entries
};

// The top-level menus, each a submenu entry.
std::span<const MenuEntry> mainMenu();

} // namespace plandrax
