// The context menus of the drawing view.
#include "res/context_menus.h"

#include "res/command_table.h"
#include "res/menu_parts.h"

#include <vector>

namespace plandrax {

using namespace menu_parts;

std::span<const MenuEntry> selectionContextMenu() {
    static const std::vector<MenuEntry> menu = {
        item(32791, "確定\tESC/CR/SPC"),
        separator(),
        submenu("編集(コピー他)", items({57643, 57644, 57635, 57634, 57637, 57632, 57640, 32837})),
        submenu("グループ", items({32787, 32786})),
        separator(),
        lineSizeMenu(),
        lineTypeMenu(),
        textHeightMenu(),
        widthRatioMenu(),
        alignmentMenu(),
        rotateMenu(),
        mirrorMenu(),
        arrowMenu(),
        chamferMenu(item(32858, "直結\tF8")),
        separator(),
        item(32898, "ハッチング"),
        item(32967, "雲形定規\tF11"),
        cutMenu(),
        scaleMenu(),
        separator(),
        item(32926, "ワンタイムヘソ\tF2"),
        item(32888, "選択図形一覧\tF9"),
        item(32808, "プロパティ\tCtrl+L"),
    };
    return menu;
}

std::span<const MenuEntry> paperContextMenu() {
    static const std::vector<MenuEntry> menu = {
        item(32775, "横線(右)　　┝"),
        item(32990, "横線(左)　　┥"),
        item(32776, "縦線(上)　　┸"),
        item(32993, "縦線(下)　　┰"),
        item(32773, "BOX　　□"),
        item(32777, "円　　　〇"),
        item(32778, "円弧　　）"),
        item(32774, "文字　　abc"),
        item(32826, "寸法線　|←→|"),
        item(32886, "波線　　～"),
        separator(),
        item(32790, "部品呼び出し"),
        item(57637, "貼り付け"),
        item(33006, "概算面積"),
    };
    return menu;
}

std::string_view entryLabel(const MenuEntry& entry) {
    if (!entry.title.empty() || entry.kind != MenuEntry::Kind::Command) {
        return entry.title;
    }
    const CommandInfo* info = findCommand(entry.command);
    return info ? info->label : std::string_view{};
}

} // namespace plandrax
