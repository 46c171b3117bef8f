// The program's folders: where drawings are opened and backed up, and the parts library.
#pragma once

#include "model/program_state.h"
#include "platform/host.h"

#include <string>

namespace plandrax {

// Reads the program's savePath and partsPath from the settings store. An empty or missing
// "savepath" becomes `desktop`, or `home` when there is no desktop folder; an empty "bhinpath"
// becomes "Plandrax部品" in `home`.
void readFolderPaths(ProgramState& program, Host& host, const std::string& desktop,
                     const std::string& home);

// Writes both paths back to the settings store (at exit).
void writeFolderPaths(const ProgramState& program, Host& host);

} // namespace plandrax
