// Placing one line of text from another program as a figure of this program.
#pragma once

#include "files/dxf_import.h"

namespace plandrax {

// Where a text line sits, in the entity's coordinates.
struct DxfTextPlace {
    DxfPoint anchor;       // the reference point
    double rotation = 0.0; // radians
    double height = 0.0;   // character height
    double alignment = 0;  // 0 left, 1 centre, 2 right of the anchor
    double rise = 0.0;     // from the anchor up to the middle of the characters, in heights
};

// Adds a TEXT figure of `text` (CP932) with the attributes' font, width ratio and spacing.
void addText(const DxfTextPlace& place, std::string text, const Figure& attributes,
             const DxfContext& context, DxfImporter& importer);

// Converts an ATTRIB that follows an INSERT; invisible ones (flag 1) add nothing.
void convertAttribute(const DxfValues& values, const DxfContext& context, DxfImporter& importer);

} // namespace plandrax
