// A save that never destroys the previous file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plandrax {

// The start of the temporary files of a save, beside their targets.
inline constexpr std::string_view SaveTempPrefix = ".~plx";

// Writes `bytes` to `path` through a new temporary file in the same folder, flushed to disk and
// then renamed over the target, so that a failed or interrupted save leaves the previous file
// as it was. A target that is a symbolic link is replaced where the link points; a
// write-protected target, and anything but a regular file or a new name (a named pipe, a
// device, a folder, a dangling link, a link loop), is refused with nothing written. Temporary
// files that killed runs left in the folder are removed first. Returns a message naming the
// file when it fails.
std::optional<std::string> safeSave(const std::string& path, std::string_view bytes);

} // namespace plandrax
