// The update handlers: which menu items are ticked and which are enabled, from the drawing.
#pragma once

#include "model/document.h"

#include <optional>

namespace plandrax {

struct CommandUpdate {
    bool enabled = true;
    // Set for the items that carry a check mark.
    std::optional<bool> checked;
};

// The update rule of `command` for the drawing `doc`; nothing when the command has none
// (it is then enabled whenever it is built). `snapStep` is the current snap step.
std::optional<CommandUpdate> updateCommand(const CPlandraxDoc& doc, int command, int snapStep);

} // namespace plandrax
