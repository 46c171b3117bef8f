// The context menus of the drawing view: editing commands for a selection, placing commands on
// empty paper.
#pragma once

#include "res/main_menu.h"

#include <span>

namespace plandrax {

// Menu 316, shown over a selection; its top-level positions are fixed (greying rules name them).
std::span<const MenuEntry> selectionContextMenu();
// Menu 350, shown on empty paper.
std::span<const MenuEntry> paperContextMenu();

// The label an entry shows: its own, else the command table's (UTF-8).
std::string_view entryLabel(const MenuEntry& entry);

} // namespace plandrax
