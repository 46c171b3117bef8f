// Small rules on file names that the shell's commands share.
#pragma once

#include <string>
#include <string_view>

namespace plandrax {

// The characters after the last dot of the file name (not of the folders), upper-cased ASCII;
// empty for a name without a dot.
std::string upperExtension(std::string_view path);

} // namespace plandrax
