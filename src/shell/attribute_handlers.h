// Puts the attribute and snap step commands, and their update handlers, on the router.
#pragma once

#include "shell/command_router.h"

#include <functional>

namespace plandrax {

class CPlandraxDoc;

// `active` gives the active drawing, or nullptr without one.
void registerAttributeHandlers(CommandRouter& router, std::function<CPlandraxDoc*()> active);

} // namespace plandrax
