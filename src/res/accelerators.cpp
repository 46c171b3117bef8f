// The accelerator keys of the main window.
#include "res/accelerators.h"

#include "res/command_ids.h"

namespace plandrax {
namespace {

// Binds key strings to command numbers in one constant table, which acceleratorTable() exposes
// whole and acceleratorCommand() searches from the top. A command may have several keys, as
// CmdUndo has Ctrl+Z and Alt+Backspace. No key string stands twice, so the order of rows does not
// affect a lookup; a repeated key would be found only at its first row.
constexpr Accelerator Accelerators[] = {
    {"Ctrl+N", CmdNew},
    {"Ctrl+O", CmdOpen},
    {"Ctrl+S", CmdSave},
    {"Ctrl+P", CmdPrint},
    {"Ctrl+Z", CmdUndo},
    {"Alt+Backspace", CmdUndo},
    {"Ctrl+Y", CmdRedo},
    {"Ctrl+X", CmdCut},
    {"Shift+Del", CmdCut},
    {"Ctrl+C", CmdCopy},
    {"Ctrl+Ins", CmdCopy},
    {"Ctrl+V", CmdPaste},
    {"Shift+Ins", CmdPaste},
    {"Ctrl+A", CmdSelectAll},
    {"Ctrl+L", CmdProperties},
    {"Ctrl+B", CmdRefLineEdit},
    {"Ctrl+F", CmdFindText},
    {"Ctrl+G", CmdPointerToPivot},
    {"Ctrl+Num+-", CmdZoomOut},
    {"Ctrl+Num++", CmdZoomIn},
    {"F2", CmdOneTimePivot},
    {"F3", CmdFindTextAgain},
    {"F4", CmdRepeat},
    {"F5", CmdRotateLeft90},
    {"F6", CmdRotateLeft90KeepTexts},
    {"F7", CmdClipOut},
    {"F8", CmdConnect},
    {"F9", CmdSelectionList},
    {"F10", CmdCheckDuplicates},
    {"F11", CmdFrenchCurve},
    // The main keyboard's plus and minus zoom as well, as in every other program.
    {"Ctrl++", CmdZoomIn},
    {"Ctrl+-", CmdZoomOut},
};

} // namespace

std::span<const Accelerator> acceleratorTable() {
    return Accelerators;
}

std::optional<int> acceleratorCommand(std::string_view keys) {
    for (const Accelerator& accel : Accelerators) {
        // The comparison is exact, case and spelling included: "Ctrl+N" matches, but "ctrl+n" or
        // "Ctrl+Insert" finds nothing.
        if (accel.keys == keys) {
            return accel.command;
        }
    }
    return std::nullopt;
}

} // namespace plandrax
