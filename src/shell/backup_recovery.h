// Start-up recovery of autosave backups ("NAME.plc~~") that are newer than their drawings.
#pragma once

#include "platform/host.h"

#include <string>

namespace plandrax {

// Looks for "*.plc~~" (any letter case) in `folder` and asks about each backup whose drawing
// exists: a newer backup may replace the drawing, an older one may be deleted. Backups without
// their drawing are left alone; failures to delete or rename are not reported.
void recoverBackups(Host& host, const std::string& folder);

// The local time of a file's last write, "%Y-%m-%d %H:%M:%S".
std::string formatFileTime(const std::string& path);

} // namespace plandrax
