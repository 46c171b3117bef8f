// The DXF export command of a document.
#pragma once

#include "model/document.h"

#include <array>
#include <string>

namespace plandrax {

// The forms the export's file chooser offers, the minimal one first.
inline constexpr std::array<const char*, 2> DxfFormLabels = {"最小 (従来の形式)", "完全"};

// The command "DXFファイル出力" (CmdDxfExport): asks for a file (starting in `savePath`) and the
// form (starting at the remembered one, which the choice then replaces), commits the selection,
// asks before overwriting, writes the drawing in that DXF form whatever the name's extension,
// through the safe save, and leaves a guide text. The drawing stays marked modified.
void exportDxfCommand(CPlandraxDoc& doc, const std::string& savePath);

} // namespace plandrax
