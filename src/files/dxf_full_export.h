// The complete DXF form of a drawing: what other CAD programs need to show it as we draw it,
// and what our reader needs to restore it.
#pragma once

#include "model/document.h"

#include <string>

namespace plandrax {

// The DXF R2000 file of the drawing: real sizes in millimetres, every figure as the entity that
// draws it, dimensions with their geometry blocks, hatches, arrow heads, line types, text
// styles, groups, and extended data with everything the entities cannot say exactly.
std::string writeFullDxf(const CPlandraxDoc& doc);

} // namespace plandrax
