// Storing the figures of a DXF drawing from another program in a new document.
#pragma once

#include "files/drawing_file.h"
#include "files/dxf_import.h"

namespace plandrax {

// Fits the importer's shapes to the document's sheet and stores them with their groups and the
// scale. Tells the user what did not fit the figure table, what became too small, and in one
// message what was not imported.
void storeDxfDrawing(CPlandraxDoc& doc, const DxfImporter& importer, const DxfHeader& header,
                     DrawingReadResult& result);

} // namespace plandrax
