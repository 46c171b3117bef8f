// The FigureText kept for one entity of a DXF file written by another program.
#pragma once

#include "files/dxf_text_encoding.h"
#include "model/figure.h"

#include <string>
#include <string_view>

namespace plandrax {

class DxfValues;

// Decodes a foreign entity into a fresh record. Its line type starts at 10, which a TEXT without
// group 41 keeps as the DXF default width factor 1.0; every other kind without group 6 is
// written back as "CONTINUOUS" by the stored form. The start and end parameters of an ELLIPSE
// become the polar angles of its ends.
FigureKind decodeDxfEntity(std::string_view text, Figure& f);
// The same from the pairs the entity's values were split into.
FigureKind decodeDxfEntity(const DxfValues& values, Figure& f);

// The type name of an entity text: the value of its first line pair ("LINE", "INSERT").
std::string_view entityType(std::string_view entity);

// An entity of a file from another program with its texts in CP932 and without the colour
// groups (62) that name no colour.
std::string foreignEntityText(std::string_view entity, const DxfTextEncoding& encoding);
// False when foreignEntityText would return the entity as it is (the quick look of most
// entities).
bool foreignEntityTextChanges(std::string_view entity);

// Shortens an entity of a native drawing that would reach FigureTextLimit bytes: it is replaced by
// the stored form of what the decoder reads from it in a fresh record. A long polyline or spline
// keeps its first three points and its last one; an entity the decoder does not know becomes the
// empty text.
void prepareDxfEntity(std::string& entity);

} // namespace plandrax
