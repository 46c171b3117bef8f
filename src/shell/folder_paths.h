// The program's folders: where drawings are opened and backed up, and the parts library.
#pragma once

#include "platform/host.h"

#include <string>

namespace plandrax {

// The folder offered by the open and export choosers and scanned for backups
// (settings value "savepath").
extern std::string savePath;
// The root folder of the parts library (settings value "bhinpath").
extern std::string partsPath;

// Reads both paths from the settings store. An empty or missing "savepath" becomes `desktop`,
// or `home` when there is no desktop folder; an empty "bhinpath" becomes "Plandrax部品" in
// `home`.
void readFolderPaths(Host& host, const std::string& desktop, const std::string& home);

// Writes both paths back to the settings store (at exit).
void writeFolderPaths(Host& host);

} // namespace plandrax
