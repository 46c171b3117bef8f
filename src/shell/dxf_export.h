// The DXF export command of a document.
#pragma once

#include "model/document.h"

#include <string>

namespace plandrax {

// The command "DXFファイル出力" (CmdDxfExport): asks for a file (starting in `savePath`), commits
// the selection, asks before overwriting, writes the drawing in DXF form whatever the name's
// extension, through the safe save, and leaves a guide text. The drawing stays marked modified.
void exportDxfCommand(CPlandraxDoc& doc, const std::string& savePath);

} // namespace plandrax
