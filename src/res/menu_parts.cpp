// Pieces that the menu bar and the context menus share.
#include "res/menu_parts.h"

#include "res/command_ids.h"

namespace plandrax::menu_parts {

using Kind = MenuEntry::Kind;

// Makes the MenuEntry values from which the menus are put together. The small builders item,
// separator, submenu, items and concat create and join entries, and the functions after them use
// these to build the submenus shared by several menus. Each call returns a fresh tree that the
// caller owns, but titles are string views and are not copied, so the text passed in must outlive
// the entry; the titles here are literals.
MenuEntry item(int command, std::string_view label) {
    return {Kind::Command, command, label, {}};
}

MenuEntry separator() {
    return {Kind::Separator, 0, {}, {}};
}

// Takes the entries by value so that a temporary list is moved into the submenu with its whole
// subtree instead of being copied.
MenuEntry submenu(std::string_view title, std::vector<MenuEntry> items) {
    return {Kind::Submenu, 0, title, std::move(items)};
}

// Keeps the order given and leaves each title empty, which marks the label as the command table's.
std::vector<MenuEntry> items(std::initializer_list<int> commands) {
    std::vector<MenuEntry> entries;
    for (int command : commands) {
        entries.push_back(item(command));
    }
    return entries;
}

std::vector<MenuEntry> concat(std::vector<MenuEntry> a, std::initializer_list<MenuEntry> b) {
    // The elements of an initializer list are const, so the entries of b are copied, while a is
    // extended in place and handed back.
    a.insert(a.end(), b);
    return a;
}

MenuEntry lineSizeMenu() {
    return submenu("線サイズ", items({CmdLineWidth0_1mm, CmdLineWidth0_3mm, CmdLineWidth0_5mm,
                                      CmdLineWidth1_0mm, CmdLineWidthCustom}));
}

MenuEntry lineTypeMenu() {
    return submenu("線種", items({CmdLineSolid, CmdLineDashed, CmdLineDotted, CmdLineDashDot,
                                  CmdLineDashDotDot}));
}

// A plain list, not a submenu, so that a caller can show it as it is or append to it, as
// textHeightMenu() does.
std::vector<MenuEntry> textHeights() {
    return items({CmdTextHeight1_8mm, CmdTextHeight2_0mm, CmdTextHeight2_2mm, CmdTextHeight2_5mm,
                  CmdTextHeight2_8mm, CmdTextHeight3_0mm, CmdTextHeight3_2mm, CmdTextHeight4_0mm,
                  CmdTextHeight5_0mm, CmdTextHeight10mm, CmdTextHeightCustom});
}

std::vector<MenuEntry> widthRatios() {
    return items({CmdWidthRatio0_5, CmdWidthRatio0_6, CmdWidthRatio0_7, CmdWidthRatio0_8,
                  CmdWidthRatio0_9, CmdWidthRatio1_0, CmdWidthRatio1_2, CmdWidthRatio1_5,
                  CmdWidthRatio2_0, CmdWidthRatioCustom});
}

MenuEntry textHeightMenu() {
    return submenu("文字高さ", concat(textHeights(), {separator(), item(CmdTextHeightByKeys)}));
}

MenuEntry widthRatioMenu() {
    return submenu("文字縦横比", concat(widthRatios(), {separator(), item(CmdWidthRatioByKeys)}));
}

MenuEntry alignmentMenu() {
    return submenu("文字基準", items({CmdAlignLeft, CmdAlignCentre, CmdAlignRight}));
}

MenuEntry rotateMenu() {
    return submenu("回転", items({CmdRotateLeft90, CmdRotate180, CmdRotateRight90, CmdRotateCustom,
                                  CmdRotateByKeys, CmdRotateLeft90KeepTexts}));
}

MenuEntry mirrorMenu() {
    return submenu("裏返し", items({CmdFlipUpDown, CmdFlipLeftRight, CmdFlipCopyUpDown,
                                    CmdFlipCopyLeftRight}));
}

MenuEntry arrowMenu() {
    return submenu("矢印", items({CmdArrowStart, CmdArrowEnd}));
}

// The caller supplies the connect entry because its label differs by menu; it is moved to the end,
// after the two chamfer submenus and a separator.
MenuEntry chamferMenu(MenuEntry connect) {
    return submenu(
        "面取り",
        {submenu("角面",
                 items({CmdChamfer2mm, CmdChamfer3mm, CmdChamfer4mm, CmdChamfer5mm, CmdChamfer6mm,
                        CmdChamfer7mm, CmdChamfer8mm, CmdChamfer10mm, CmdChamferCustom})),
         submenu("丸面", items({CmdRound2mm, CmdRound3mm, CmdRound4mm, CmdRound5mm, CmdRound6mm,
                                CmdRound7mm, CmdRound8mm, CmdRound10mm, CmdRoundCustom})),
         separator(), std::move(connect)});
}

MenuEntry cutMenu() {
    return submenu("切断/切り抜き",
                   items({CmdCutByLine, CmdClipOut, CmdCutByLineConfirmed, CmdClipOutConfirmed}));
}

MenuEntry scaleMenu() {
    return submenu("拡大縮小",
                   items({CmdScale1_10, CmdScale1_5, CmdScale1_3, CmdScale1_2, CmdScale2x,
                          CmdScale3x, CmdScale5x, CmdScale10x, CmdScaleCustom, CmdScaleByKeys}));
}

} // namespace plandrax::menu_parts
