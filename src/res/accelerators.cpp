// The accelerator keys of the main window.
#include "res/accelerators.h"

namespace plandrax {
namespace {

constexpr Accelerator Accelerators[] = {
    {"Ctrl+N", 57600},
    {"Ctrl+O", 57601},
    {"Ctrl+S", 57603},
    {"Ctrl+P", 57607},
    {"Ctrl+Z", 57643},
    {"Alt+Backspace", 57643},
    {"Ctrl+Y", 57644},
    {"Ctrl+X", 57635},
    {"Shift+Del", 57635},
    {"Ctrl+C", 57634},
    {"Ctrl+Ins", 57634},
    {"Ctrl+V", 57637},
    {"Shift+Ins", 57637},
    {"Ctrl+A", 57642},
    {"Ctrl+L", 32808},
    {"Ctrl+B", 32950},
    {"Ctrl+F", 32961},
    {"Ctrl+G", 32899},
    {"Ctrl+Num+-", 32874},
    {"Ctrl+Num++", 32873},
    {"F2", 32926},
    {"F3", 32987},
    {"F4", 57640},
    {"F5", 32827},
    {"F6", 32830},
    {"F7", 32868},
    {"F8", 32858},
    {"F9", 32888},
    {"F10", 32907},
    {"F11", 32967},
    // The main keyboard's plus and minus zoom as well, as in every other program.
    {"Ctrl++", 32873},
    {"Ctrl+-", 32874},
};

} // namespace

std::span<const Accelerator> acceleratorTable() {
    return Accelerators;
}

std::optional<int> acceleratorCommand(std::string_view keys) {
    for (const Accelerator& accel : Accelerators) {
        if (accel.keys == keys) {
            return accel.command;
        }
    }
    return std::nullopt;
}

} // namespace plandrax
