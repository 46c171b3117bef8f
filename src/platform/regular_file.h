// Reading a whole file only when it is a regular file of a bounded size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace plandrax {

// Why a file was not read: an errno value (ENOENT for a missing file, EINVAL for a named pipe,
// a device or a folder), or `tooLarge`.
struct FileReadFailure {
    int error = 0;
    bool tooLarge = false;
};

// The whole content of `path` (links followed) when it is a regular file of at most `maxBytes`;
// otherwise nothing, with `failure` telling why. Opening never blocks on a named pipe, and a
// file that grows while it is read is cut off at `maxBytes` + 1 and refused as too large.
std::optional<std::string> readRegularFile(const std::string& path, size_t maxBytes,
                                           FileReadFailure& failure);

} // namespace plandrax
