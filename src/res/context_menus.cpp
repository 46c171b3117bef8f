// The context menus of the drawing view.
#include "res/context_menus.h"

#include "res/command_table.h"
#include "res/menu_parts.h"

#include <vector>

namespace plandrax {

using namespace menu_parts;

// Builds the two menus that open over the drawing as trees of MenuEntry. Each tree is made on the
// first call and kept in a static vector, so the returned span stays valid for later callers.
// Entries given a text here carry it as their title; entries built from bare numbers leave it
// empty, and entryLabel then takes the label from the command table.
std::span<const MenuEntry> selectionContextMenu() {
    static const std::vector<MenuEntry> menu = {
        item(CmdConfirm, "確定\tESC/CR/SPC"),
        separator(),
        submenu("編集(コピー他)", items({CmdUndo, CmdRedo, CmdCut, CmdCopy, CmdPaste, CmdDelete,
                                         CmdRepeat, CmdMoveByValue})),
        submenu("グループ", items({CmdGroup, CmdUngroup})),
        separator(),
        lineSizeMenu(),
        lineTypeMenu(),
        textHeightMenu(),
        widthRatioMenu(),
        alignmentMenu(),
        rotateMenu(),
        mirrorMenu(),
        arrowMenu(),
        chamferMenu(item(CmdConnect, "直結\tF8")),
        separator(),
        item(CmdHatching, "ハッチング"),
        item(CmdFrenchCurve, "雲形定規\tF11"),
        cutMenu(),
        scaleMenu(),
        separator(),
        item(CmdOneTimePivot, "ワンタイムヘソ\tF2"),
        item(CmdSelectionList, "選択図形一覧\tF9"),
        item(CmdProperties, "プロパティ\tCtrl+L"),
    };
    return menu;
}

std::span<const MenuEntry> paperContextMenu() {
    static const std::vector<MenuEntry> menu = {
        item(CmdPlaceLineRight, "横線(右)　　┝"),
        item(CmdPlaceLineLeft, "横線(左)　　┥"),
        item(CmdPlaceLineUp, "縦線(上)　　┸"),
        item(CmdPlaceLineDown, "縦線(下)　　┰"),
        item(CmdPlaceBox, "BOX　　□"),
        item(CmdPlaceCircle, "円　　　〇"),
        item(CmdPlaceArc, "円弧　　）"),
        item(CmdPlaceText, "文字　　abc"),
        item(CmdPlaceDimension, "寸法線　|←→|"),
        item(CmdPlaceWave, "波線　　～"),
        separator(),
        item(CmdCallPart, "部品呼び出し"),
        item(CmdPaste, "貼り付け"),
        item(CmdApproximateArea, "概算面積"),
    };
    return menu;
}

std::string_view entryLabel(const MenuEntry& entry) {
    // An own title wins over the table: CmdPaste shows "貼り付け" on empty paper but its table label
    // in the selection menu. Separators and submenus return here too, as their command is 0.
    if (!entry.title.empty() || entry.kind != MenuEntry::Kind::Command) {
        return entry.title;
    }
    // A number that the table lacks gives an empty label.
    const CommandInfo* info = findCommand(entry.command);
    return info ? info->label : std::string_view{};
}

} // namespace plandrax
