// The context menu that a right click opens, with its greyed items.
#pragma once

#include "model/document.h"
#include "res/main_menu.h"

#include <functional>
#include <string>
#include <vector>

namespace plandrax {

inline constexpr int SelectionMenuId = 316;
inline constexpr int PaperMenuId = 350;

struct ContextMenuItem {
    MenuEntry::Kind kind = MenuEntry::Kind::Command;
    int command = 0;
    std::string label; // UTF-8
    bool enabled = true;
    std::vector<ContextMenuItem> items; // a submenu's entries
};

struct ContextMenu {
    int id = 0;
    std::vector<ContextMenuItem> items;
};

// Tells whether a command can run (it has a handler).
using CommandAvailable = std::function<bool(int)>;

// Menu 316 for the selection: commands that cannot run are greyed; with only texts selected
// the line, mirror, arrow, chamfer, hatching and cutting entries are greyed, and without texts
// and dimensions the text height, ratio and alignment entries.
ContextMenu selectionMenu(const CPlandraxDoc& doc, const CommandAvailable& available);

// Menu 350 for empty paper, with the commands that cannot run greyed.
ContextMenu paperMenu(const CommandAvailable& available);

} // namespace plandrax
