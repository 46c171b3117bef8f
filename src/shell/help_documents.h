// The help commands: each opens one help document with the desktop's associated program, or
// in the program's own help window when the desktop has none for it.
#pragma once

#include "platform/host.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

// The help document of a help command ("ヘルプ１.rtf" .. "ヘルプ１１.rtf"), or empty.
std::string_view helpDocumentName(int command);

// The help commands in menu order.
std::vector<int> helpCommands();

// A help document as the program's own help window shows it.
struct HelpPage {
    std::string title; // the document's name
    std::string text;  // UTF-8, lines ended by line breaks
};

// Opens the help document of `command` from the first of `folders` that holds it (the
// working directory first, then where the program installed them). When no program of the
// desktop opens it, returns its page for the program's own help window. When it is nowhere
// or cannot be read, a message names the file.
std::optional<HelpPage> openHelpDocument(Host& host, int command,
                                         const std::vector<std::string>& folders);

} // namespace plandrax
