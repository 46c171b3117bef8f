// The headless "--export-dxf IN OUT [--full]" command.
#pragma once

#include "files/drawing_file.h"

#include <ostream>
#include <string>

namespace plandrax {

// Reads `in` (a drawing or a DXF file) as the program opens drawings and writes it to `out` in
// DXF form `form` through the safe save. Messages go to `err`. Returns 0, or 1 when `in` cannot
// be read or `out` cannot be written.
int runExportDxfCommand(const std::string& in, const std::string& out, std::ostream& err,
                        DxfForm form = DxfForm::Minimal);

} // namespace plandrax
