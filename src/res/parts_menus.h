// The menus of the parts browser: its menu bar and the context menu of its grid.
#pragma once

#include "res/command_ids.h"
#include "res/main_menu.h"

#include <span>

namespace plandrax {

// Numbers of the browser's own items; its other items are CmdRegisterFrame,
// CmdRegisterPartOverwrite, CmdRegisterFrameOverwrite and CmdPartsHelp.
enum PartsMenuId : int {
    PartsOk = 1,
    PartsCancel = 2,
    PartsRegister = 1022,
    PartsDelete = 1023,
    PartsChangeFolder = 1024,
};

// Menu 329, the browser's menu bar; its last item, "ヘルプ", stands at the right.
std::span<const MenuEntry> partsBrowserMenu();
// Menu 351, opened by a right click in the grid.
std::span<const MenuEntry> partsContextMenu();

} // namespace plandrax
