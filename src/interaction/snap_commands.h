// The snap step commands of the menu "クリッピング".
#pragma once

#include "model/document.h"

#include <span>

namespace plandrax {

struct SnapCommand {
    int id;
    int step; // sheet units
};

std::span<const SnapCommand> snapCommands();
const SnapCommand* findSnapCommand(int id);

// Sets the snap step and repaints.
void runSnapCommand(CPlandraxDoc& doc, const SnapCommand& command);

} // namespace plandrax
