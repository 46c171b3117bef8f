// The questions asked before a command writes over an existing file.
#pragma once

#include "platform/host.h"

#include <string>

namespace plandrax {

// When `path` exists, asks whether to overwrite it and, when it is write-protected (its owner
// may not write it, as the desktop's read-only mark), whether to lift the protection; Yes to
// both makes the file writable again. False when the user said No.
bool confirmOverwrite(Host& host, const std::string& path);

} // namespace plandrax
