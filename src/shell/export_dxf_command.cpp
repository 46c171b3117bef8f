// The "--export-dxf IN OUT" command: a drawing or DXF file written as DXF without a display.
#include "shell/export_dxf_command.h"

#include "shell/headless_document.h"

namespace plandrax {

int runExportDxfCommand(const std::string& in, const std::string& out, std::ostream& err,
                        DxfForm form) {
    const auto opened = openHeadless(in, err);
    if (!opened->result) {
        return 1;
    }
    return writeHeadlessOutput(out, writeDrawing(*opened->doc, ".DXF", form), err) ? 0 : 1;
}

} // namespace plandrax
