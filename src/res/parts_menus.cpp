// The menus of the parts browser.
#include "res/parts_menus.h"

#include "res/menu_parts.h"

#include <vector>

namespace plandrax {

using namespace menu_parts;

// Builds the menu bar and the grid's context menu of the parts browser, each once on first call;
// entries without a text here have an empty title, and PartsDelete is worded differently in the
// two menus.
std::span<const MenuEntry> partsBrowserMenu() {
    static const std::vector<MenuEntry> menu = {
        item(PartsChangeFolder, "フォルダー変更"),
        item(PartsRegister, "部品の登録 "),
        item(CmdRegisterFrame),
        item(PartsDelete, "部品/図枠の削除"),
        item(PartsOk, "OK"),
        item(PartsCancel, "キャンセル"),
        item(CmdPartsHelp),
    };
    return menu;
}

std::span<const MenuEntry> partsContextMenu() {
    static const std::vector<MenuEntry> menu = {
        item(CmdRegisterPartOverwrite),
        item(CmdRegisterFrameOverwrite),
        item(PartsDelete, "部品の削除"),
    };
    return menu;
}

} // namespace plandrax
