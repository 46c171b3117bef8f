// Small rules on file names that the shell's commands share.
#pragma once

#include <string>
#include <string_view>

namespace plandrax {

// The characters after the last dot of the file name (not of the folders), upper-cased ASCII;
// empty for a name without a dot.
std::string upperExtension(std::string_view path);

// The name a save under a new name proposes for a drawing titled `title`: the title with the
// drawing file's extension ".plc" in place of another one ("plan.dxf" → "plan.plc", "無題1" →
// "無題1.plc").
std::string drawingFileName(std::string_view title);

} // namespace plandrax
