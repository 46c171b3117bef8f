// Puts the rotate, mirror, scale and move commands and the pivot tools on the router.
#pragma once

#include "shell/command_router.h"
#include "shell/window_commands.h"

#include <functional>

namespace plandrax {

// `active` gives the active drawing window, or nullptr without one.
void registerTransformHandlers(CommandRouter& router,
                               const std::function<DrawingWindow*()>& active);

} // namespace plandrax
