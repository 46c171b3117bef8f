// The headless "--export-dxf IN OUT" command.
#pragma once

#include <ostream>
#include <string>

namespace plandrax {

// Reads `in` (a drawing or a DXF file) as the program opens drawings and writes it to `out` in
// DXF form through the safe save. Messages go to `err`. Returns 0, or 1 when `in` cannot be
// read or `out` cannot be written.
int runExportDxfCommand(const std::string& in, const std::string& out, std::ostream& err);

} // namespace plandrax
