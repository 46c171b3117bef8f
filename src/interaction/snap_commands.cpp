// The snap step commands.
#include "interaction/snap_commands.h"

#include "model/settings.h"
#include "platform/find_by_id.h"
#include "res/command_ids.h"

#include <algorithm>

namespace plandrax {
namespace {

// Maps command ids to snap steps in tenths of a millimetre, so 0.5 mm is 5; running a command
// stores its step in the settings and updates the views.
constexpr SnapCommand Commands[] = {
    {CmdSnap0_1mm, 1}, {CmdSnap0_5mm, 5}, {CmdSnap1mm, 10}, {CmdSnap2mm, 20}, {CmdSnap10mm, 100},
};

} // namespace

// The span points into the constant table, so it stays valid after the call.
std::span<const SnapCommand> snapCommands() {
    return Commands;
}

const SnapCommand* findSnapCommand(int id) {
    return findById(Commands, id);
}

void runSnapCommand(CPlandraxDoc& doc, const SnapCommand& command) {
    doc.program.Settings[SetSnapStep] = command.step;
    doc.updateAllViews();
}

} // namespace plandrax
