// The menu bar of the main window.
#include "res/main_menu.h"

#include <initializer_list>

namespace plandrax {
namespace {

using Kind = MenuEntry::Kind;

MenuEntry item(int command) {
    return {Kind::Command, command, {}, {}};
}

MenuEntry separator() {
    return {Kind::Separator, 0, {}, {}};
}

MenuEntry submenu(std::string_view title, std::vector<MenuEntry> items) {
    return {Kind::Submenu, 0, title, std::move(items)};
}

// Consecutive commands as items.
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

MenuEntry alignmentMenu() {
    return submenu("文字基準", items({32895, 32896, 32897}));
}

MenuEntry chamferMenu() {
    return submenu(
        "面取り",
        {submenu("角面", items({32840, 32841, 32842, 32843, 32844, 32845, 32846, 32847, 32848})),
         submenu("丸面", items({32849, 32850, 32851, 32852, 32853, 32854, 32855, 32856, 32857})),
         separator(), item(32858)});
}

MenuEntry fileMenu() {
    return submenu("ファイル(&F)",
                   {item(57600), item(57601), item(57602), item(57603), item(57604), separator(),
                    item(32902), separator(), item(57607), item(57609), item(57606), separator(),
                    item(57616), separator(), item(57665)});
}

MenuEntry editMenu() {
    return submenu("編集(&E)", {item(57643), item(57644), separator(), item(57635), item(57634),
                                item(57637), item(57632), separator(), item(57640), item(32791),
                                item(32808), item(32837), separator(), item(57642)});
}

MenuEntry insertMenu() {
    return submenu("挿入(&I)",
                   concat(items({32775, 32776, 32773, 32777, 32778, 32774, 32826, 32886}),
                          {separator(), item(32790)}));
}

MenuEntry shapeMenu() {
    return submenu(
        "加工",
        {lineSizeMenu(), lineTypeMenu(), separator(),
         submenu("文字高さ", concat(textHeights(), {separator(), item(32996)})),
         submenu("文字縦横比", concat(widthRatios(), {separator(), item(32997)})), alignmentMenu(),
         separator(), submenu("回転", items({32827, 32828, 32829, 32831, 32994, 32830})),
         submenu("裏返し", items({32835, 32836, 32965, 32966})),
         submenu("矢印", items({32839, 32838})), chamferMenu(), separator(), item(32898),
         item(32967), separator(), submenu("切断/切り抜き", items({32938, 32868, 32970, 32969})),
         submenu("拡大縮小",
                 items({32859, 32860, 32861, 32862, 32863, 32864, 32865, 32866, 32867, 32995}))});
}

MenuEntry toolsMenu() {
    return submenu("ツール",
                   {item(32787), item(32786), separator(), item(33025), item(32887), separator(),
                    item(32907), item(32888), item(32950), item(32961), item(33006)});
}

MenuEntry settingsMenu() {
    return submenu("設定", {item(33023), separator(),
                            submenu("クリッピング", items({32784, 32781, 32782, 32783, 32869})),
                            separator(), lineSizeMenu(), lineTypeMenu(), separator(),
                            submenu("文字高さ", textHeights()),
                            submenu("文字縦横比", widthRatios()), alignmentMenu(),
                            submenu("文字角度", items({32918, 32919, 32920, 32921, 32922})),
                            separator(), item(33024)});
}

MenuEntry viewMenu() {
    return submenu("表示(&V)",
                   {item(59392), item(59393), separator(), item(32825), item(32873), item(32874),
                    item(33021), item(33022), separator(), item(32951), item(32952), item(32964)});
}

MenuEntry windowMenu() {
    return submenu("ウィンドウ(&W)", items({57648, 57650, 57652, 57651, 57649}));
}

MenuEntry helpMenu() {
    std::vector<MenuEntry> entries = {item(57664), separator()};
    for (MenuEntry& topic :
         items({32875, 32876, 32877, 32879, 32880, 32881, 32882, 32883, 32884, 32885, 32960})) {
        entries.push_back(std::move(topic));
    }
    return submenu("ヘルプ(&H)", concat(std::move(entries), {separator(), item(33004)}));
}

} // namespace

std::span<const MenuEntry> mainMenu() {
    static const std::vector<MenuEntry> menus = {
        fileMenu(),     editMenu(), insertMenu(), shapeMenu(), toolsMenu(),
        settingsMenu(), viewMenu(), windowMenu(), helpMenu(),
    };
    return menus;
}

} // namespace plandrax
