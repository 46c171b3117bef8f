// The help commands: each opens one help document with the desktop's associated program.
#pragma once

#include "platform/host.h"

#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

// The help document of a help command ("ヘルプ１.rtf" .. "ヘルプ１１.rtf"), or empty.
std::string_view helpDocumentName(int command);

// The help commands in menu order.
std::vector<int> helpCommands();

// Opens the help document of `command` from the first of `folders` that holds it (the
// working directory first, then where the program installed them). When it is nowhere or
// no program can open it, a message names the file.
void openHelpDocument(Host& host, int command, const std::vector<std::string>& folders);

} // namespace plandrax
