// The print and print preview commands of the active drawing, and the paper setup's dialog.
#pragma once

#include "shell/command_router.h"

#include <functional>

class QWidget;

namespace plandrax {

class PlandraxViewWidget;
class QtHost;

// `active` gives the view of the active drawing, or nullptr without one; dialogs open over
// `parent`.
void registerPrintCommands(CommandRouter& router, QtHost& host, QWidget* parent,
                           std::function<PlandraxViewWidget*()> active);

} // namespace plandrax
