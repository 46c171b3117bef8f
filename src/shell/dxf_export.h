// The DXF export command of a document.
#pragma once

#include "model/document.h"

#include <string>
#include <string_view>

namespace plandrax {

// Written before the document's dxfHeader: names the version and the code page, so that other
// programs read the Shift-JIS texts as such.
inline constexpr std::string_view DxfCodePageHeader =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_932\n"
    "  0\nENDSEC\n";

// The command "DXFファイル出力" (32902): asks for a file (starting in `savePath`), commits the
// selection, asks before overwriting, writes the drawing in DXF form whatever the name's extension,
// through the safe save, and leaves a guide text. The drawing stays marked modified.
void exportDxfCommand(CPlandraxDoc& doc, const std::string& savePath);

} // namespace plandrax
