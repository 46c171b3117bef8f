// The headless part of the command line, answered before any window exists.
#pragma once

#include "shell/command_line.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace plandrax {

// Answers the forms that need no display (help, version, info, exports). Returns the exit
// code when the program is done, or nothing when it should start its windows.
std::optional<int> runHeadlessCommand(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err);

} // namespace plandrax
