// The menu bar of the main window.
#include "res/main_menu.h"

#include "res/command_ids.h"
#include "res/menu_parts.h"

namespace plandrax {
namespace {

using namespace menu_parts;

// Builds the menu bar as a tree: one function for each top-level menu, gathered in bar order by
// mainMenu. Most entries are bare command numbers without a title, so their labels come from
// elsewhere; only the submenu titles are written here. Submenus that the selection context menu
// also shows come from menu_parts, so a change there reaches both menus.
MenuEntry fileMenu() {
    return submenu("ファイル(&F)", {item(CmdNew), item(CmdOpen), item(CmdClose), item(CmdSave),
                                    item(CmdSaveAs), separator(), item(CmdDxfExport), separator(),
                                    item(CmdPrint), item(CmdPrintPreview), item(CmdPrinterSetup),
                                    separator(), item(CmdRecentFile), separator(), item(CmdExit)});
}

MenuEntry editMenu() {
    return submenu("編集(&E)",
                   {item(CmdUndo), item(CmdRedo), separator(), item(CmdCut), item(CmdCopy),
                    item(CmdPaste), item(CmdDelete), separator(), item(CmdRepeat), item(CmdConfirm),
                    item(CmdProperties), item(CmdMoveByValue), separator(), item(CmdSelectAll)});
}

MenuEntry insertMenu() {
    // items() accepts command numbers only, so the separator and the part command after it have to
    // be joined on with concat().
    return submenu("挿入(&I)",
                   concat(items({CmdPlaceLineRight, CmdPlaceLineUp, CmdPlaceBox, CmdPlaceCircle,
                                 CmdPlaceArc, CmdPlaceText, CmdPlaceDimension, CmdPlaceWave}),
                          {separator(), item(CmdCallPart)}));
}

MenuEntry shapeMenu() {
    return submenu("加工",
                   {lineSizeMenu(), lineTypeMenu(), separator(), textHeightMenu(), widthRatioMenu(),
                    alignmentMenu(), separator(), rotateMenu(), mirrorMenu(), arrowMenu(),
                    chamferMenu(item(CmdConnect)), separator(), item(CmdHatching),
                    item(CmdFrenchCurve), separator(), cutMenu(), scaleMenu()});
}

MenuEntry toolsMenu() {
    return submenu("ツール", {item(CmdGroup), item(CmdUngroup), separator(), item(CmdPartsMenu),
                              item(CmdBatchTextEdit), separator(), item(CmdCheckDuplicates),
                              item(CmdSelectionList), item(CmdRefLineEdit), item(CmdFindText),
                              item(CmdApproximateArea), separator(), item(CmdRecordStart),
                              item(CmdRecordStop)});
}

MenuEntry settingsMenu() {
    return submenu(
        "設定",
        {item(CmdPaperSetup), separator(),
         submenu("クリッピング",
                 items({CmdSnap0_1mm, CmdSnap0_5mm, CmdSnap1mm, CmdSnap2mm, CmdSnap10mm})),
         separator(), lineSizeMenu(), lineTypeMenu(), separator(),
         submenu("文字高さ", textHeights()), submenu("文字縦横比", widthRatios()), alignmentMenu(),
         submenu("文字角度", items({CmdTextAngle0, CmdTextAngle90, CmdTextAngle180, CmdTextAngle270,
                                    CmdTextAngleCustom})),
         separator(), item(CmdTextFont)});
}

MenuEntry viewMenu() {
    return submenu("表示(&V)",
                   {item(CmdToolBar), item(CmdStatusBar), separator(), item(CmdFitWholeSheet),
                    item(CmdZoomIn), item(CmdZoomOut), item(CmdZoom100), item(CmdZoom200),
                    separator(), item(CmdRefLines), item(CmdGraphPaper), item(CmdBackgroundImage)});
}

MenuEntry windowMenu() {
    return submenu("ウィンドウ(&W)", items({CmdNewWindow, CmdCascade, CmdTileVertical,
                                            CmdTileHorizontal, CmdArrangeIcons}));
}

MenuEntry helpMenu() {
    // The topics come as a vector, while the second argument of concat() is an initializer list,
    // so they are appended in a loop between the fixed head and tail.
    std::vector<MenuEntry> entries = {item(CmdAbout), separator()};
    // The temporary vector from items() lives until the loop ends, so its entries can be taken by
    // reference and moved out.
    for (MenuEntry& topic :
         items({CmdHelpOverview, CmdHelpMoving, CmdHelpReshaping, CmdHelpArrows, CmdHelpChamfers,
                CmdHelpClipOut, CmdHelpDimensions, CmdHelpRotateFlip, CmdHelpParts, CmdHelpRefLines,
                CmdHelpIniFile})) {
        entries.push_back(std::move(topic));
    }
    return submenu("ヘルプ(&H)", concat(std::move(entries), {separator(), item(CmdHelpWindow)}));
}

} // namespace

std::span<const MenuEntry> mainMenu() {
    // Built once on the first call; the span returned below points into this vector and stays
    // valid because nothing changes it afterwards. The order here is the order of the bar.
    static const std::vector<MenuEntry> menus = {
        fileMenu(),     editMenu(), insertMenu(), shapeMenu(), toolsMenu(),
        settingsMenu(), viewMenu(), windowMenu(), helpMenu(),
    };
    return menus;
}

} // namespace plandrax
