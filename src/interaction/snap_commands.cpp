// The snap step commands.
#include "interaction/snap_commands.h"

#include "model/settings.h"
#include "platform/find_by_id.h"

#include <algorithm>

namespace plandrax {
namespace {

constexpr SnapCommand Commands[] = {
    {32784, 1}, {32781, 5}, {32782, 10}, {32783, 20}, {32869, 100},
};

} // namespace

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
