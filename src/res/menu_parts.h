// Pieces that the menu bar and the context menus of the drawing view share.
#pragma once

#include "res/main_menu.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace plandrax::menu_parts {

// A command under the label of the command table, or under its own label.
MenuEntry item(int command, std::string_view label = {});
MenuEntry separator();
MenuEntry submenu(std::string_view title, std::vector<MenuEntry> items);
// Consecutive commands as items.
std::vector<MenuEntry> items(std::initializer_list<int> commands);
std::vector<MenuEntry> concat(std::vector<MenuEntry> a, std::initializer_list<MenuEntry> b);

MenuEntry lineSizeMenu();
MenuEntry lineTypeMenu();
std::vector<MenuEntry> textHeights();
std::vector<MenuEntry> widthRatios();
// The text heights and width ratios with their plus/minus key items.
MenuEntry textHeightMenu();
MenuEntry widthRatioMenu();
MenuEntry alignmentMenu();
MenuEntry rotateMenu();
MenuEntry mirrorMenu();
MenuEntry arrowMenu();
// The square and round chamfers, then the connect command.
MenuEntry chamferMenu(MenuEntry connect);
MenuEntry cutMenu();
MenuEntry scaleMenu();

} // namespace plandrax::menu_parts
