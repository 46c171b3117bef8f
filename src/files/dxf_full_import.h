// Reading our complete DXF form back into the drawing it was written from.
#pragma once

#include "files/dxf_header.h"
#include "model/document.h"

#include <string_view>

namespace plandrax {

// Restores the figures, groups, sheet, fonts, dimension settings and background of a complete
// form file from its extended data into a new document; entities that another program added
// follow them, converted at the drawing's scale. False, leaving the document as it was, when
// the file holds no record of our sheet (another program kept our application id but not our
// data): it is then read as any other DXF file.
bool readFullDxf(CPlandraxDoc& doc, std::string_view bytes, const DxfHeader& header);

} // namespace plandrax
