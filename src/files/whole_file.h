// Reading a whole file, refusing what is no regular file or too large to hold.
#pragma once

#include <optional>
#include <string>

namespace plandrax {

// The whole content of `path`, or nothing with `error` set to a message naming the file.
// Named pipes, devices and files beyond a gigabyte are refused.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

} // namespace plandrax
