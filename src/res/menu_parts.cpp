// Pieces that the menu bar and the context menus share.
#include "res/menu_parts.h"

namespace plandrax::menu_parts {

using Kind = MenuEntry::Kind;

MenuEntry item(int command, std::string_view label) {
    return {Kind::Command, command, label, {}};
}

MenuEntry separator() {
    return {Kind::Separator, 0, {}, {}};
}

MenuEntry submenu(std::string_view title, std::vector<MenuEntry> items) {
    return {Kind::Submenu, 0, title, std::move(items)};
}

std::vector<MenuEntry> items(std::initializer_list<int> commands) {
    std::vector<MenuEntry> entries;
    for (int command : commands) {
        entries.push_back(item(command));
    }
    return entries;
}

std::vector<MenuEntry> concat(std::vector<MenuEntry> a, std::initializer_list<MenuEntry> b) {
    a.insert(a.end(), b);
    return a;
}

MenuEntry lineSizeMenu() {
    return submenu("線サイズ", items({32792, 32793, 32794, 32795, 32796}));
}

MenuEntry lineTypeMenu() {
    return submenu("線種", items({32809, 32810, 32811, 32812, 32813}));
}

std::vector<MenuEntry> textHeights() {
    return items({32797, 32798, 32799, 32800, 32801, 32802, 32803, 32804, 32805, 32806, 32807});
}

std::vector<MenuEntry> widthRatios() {
    return items({32815, 32816, 32817, 32818, 32819, 32820, 32821, 32822, 32823, 32824});
}

MenuEntry textHeightMenu() {
    return submenu("文字高さ", concat(textHeights(), {separator(), item(32996)}));
}

MenuEntry widthRatioMenu() {
    return submenu("文字縦横比", concat(widthRatios(), {separator(), item(32997)}));
}

MenuEntry alignmentMenu() {
    return submenu("文字基準", items({32895, 32896, 32897}));
}

MenuEntry rotateMenu() {
    return submenu("回転", items({32827, 32828, 32829, 32831, 32994, 32830}));
}

MenuEntry mirrorMenu() {
    return submenu("裏返し", items({32835, 32836, 32965, 32966}));
}

MenuEntry arrowMenu() {
    return submenu("矢印", items({32839, 32838}));
}

MenuEntry chamferMenu(MenuEntry connect) {
    return submenu(
        "面取り",
        {submenu("角面", items({32840, 32841, 32842, 32843, 32844, 32845, 32846, 32847, 32848})),
         submenu("丸面", items({32849, 32850, 32851, 32852, 32853, 32854, 32855, 32856, 32857})),
         separator(), std::move(connect)});
}

MenuEntry cutMenu() {
    return submenu("切断/切り抜き", items({32938, 32868, 32970, 32969}));
}

MenuEntry scaleMenu() {
    return submenu("拡大縮小",
                   items({32859, 32860, 32861, 32862, 32863, 32864, 32865, 32866, 32867, 32995}));
}

} // namespace plandrax::menu_parts
