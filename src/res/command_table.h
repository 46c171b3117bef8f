// The program's commands: number, menu label, status prompt and tooltip, toolbar icon.
#pragma once

#include <span>
#include <string_view>

namespace plandrax {

// Command numbers that the shell refers to by name. Every other number appears only in the
// command table.
enum CommandId : int {
    CmdNew = 57600,
    CmdOpen = 57601,
    CmdClose = 57602,
    CmdSave = 57603,
    CmdSaveAs = 57604,
    CmdPrinterSetup = 57606,
    CmdPrint = 57607,
    CmdPrintPreview = 57609,
    CmdRecentFile = 57616,
    CmdDelete = 57632,
    CmdCopy = 57634,
    CmdCut = 57635,
    CmdPaste = 57637,
    CmdRepeat = 57640,
    CmdSelectAll = 57642,
    CmdUndo = 57643,
    CmdRedo = 57644,
    CmdNewWindow = 57648,
    CmdArrangeIcons = 57649,
    CmdCascade = 57650,
    CmdTileHorizontal = 57651,
    CmdTileVertical = 57652,
    CmdAbout = 57664,
    CmdExit = 57665,
    CmdToolBar = 59392,
    CmdStatusBar = 59393,
    CmdProperties = 32808,
    CmdDxfExport = 32902,
    CmdFitWholeSheet = 32825,
    CmdPaperSetup = 33023,
    CmdZoomIn = 32873,
    CmdZoomOut = 32874,
    CmdZoom100 = 33021,
    CmdZoom200 = 33022,
    CmdHelpWindow = 33004,
    CmdRecordStart = 33101,
    CmdRecordStop = 33102,
    CmdRefLineEdit = 32950,
    CmdLineWidthBox = 32910,
    CmdLineTypeBox = 32911,
    CmdTextHeightBox = 32912,
    CmdWidthRatioBox = 32913,
    CmdAlignmentBox = 32914,
    CmdTextAngleBox = 32915,
};

struct CommandInfo {
    int id;
    // The menu label as the menus show it ("\t" starts the key shown at the right); empty for
    // commands that only keys, context menus or dialogs reach under their own labels.
    std::string_view label;
    // The status bar text, then after "\n" the tooltip; empty when the command has none.
    std::string_view prompt;
    // The toolbar icon's resource name; empty when the command has no button.
    std::string_view icon;
};

// Every command of the program, each number once.
std::span<const CommandInfo> commandTable();

// The entry of `id`, or nullptr.
const CommandInfo* findCommand(int id);

// The status bar part of a prompt (before the line break) and the tooltip part (after it).
std::string_view promptStatusText(std::string_view prompt);
std::string_view promptTooltip(std::string_view prompt);

} // namespace plandrax
