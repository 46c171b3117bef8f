// The menu bar of the main window.
#include "res/main_menu.h"

#include "res/menu_parts.h"

namespace plandrax {
namespace {

using namespace menu_parts;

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
    return submenu("加工", {lineSizeMenu(), lineTypeMenu(), separator(), textHeightMenu(),
                            widthRatioMenu(), alignmentMenu(), separator(), rotateMenu(),
                            mirrorMenu(), arrowMenu(), chamferMenu(item(32858)), separator(),
                            item(32898), item(32967), separator(), cutMenu(), scaleMenu()});
}

MenuEntry toolsMenu() {
    return submenu("ツール", {item(32787), item(32786), separator(), item(33025), item(32887),
                              separator(), item(32907), item(32888), item(32950), item(32961),
                              item(33006), separator(), item(33101), item(33102)});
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
