// Start-up recovery of autosave backups ("NAME.plc~~", and "NAME.dxf~~" of drawings opened
// from DXF) that are newer than their drawings.
#pragma once

#include "model/program_state.h"
#include "platform/host.h"

#include <string>

namespace plandrax {

// Looks for "*.plc~~" and "*.dxf~~" (any letter case) in `folder` and asks about each backup
// whose drawing exists: a newer backup may replace the drawing, an older one may be deleted.
// A backup is a native drawing: over a DXF drawing it is written as that drawing's save writes
// it (in the remembered DXF form), and it is deleted only once that worked. Backups without
// their drawing are left alone; failures to delete or rename are not reported.
void recoverBackups(Host& host, ProgramState& program, const std::string& folder);

// The local time of a file's last write, "%Y-%m-%d %H:%M:%S".
std::string formatFileTime(const std::string& path);

} // namespace plandrax
