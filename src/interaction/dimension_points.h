// The construction points of a dimension: where its dimension line starts and where its value
// text stands.
#pragma once

#include "model/document.h"

#include <optional>

namespace plandrax {

// The start P3 of the first selected figure's dimension line at the signed offset `offset`
// from its measured points (on their left for a positive offset). With `axisMode` 0 a
// dimension that was horizontal or vertical when the drag or placement began (doc.working.preDrag)
// keeps that direction; with 8 it always lies perpendicular to P1 -> P2. Nothing for an
// oblique offset under 2 mm or measured points that coincide.
std::optional<Point> dimensionLineStart(const CPlandraxDoc& doc, int32_t offset, int axisMode);

// The text point P4 of the first selected figure: the text gap beyond the middle of its
// dimension line, away from the measured points, and half the gap along the line.
Point dimensionTextPoint(const CPlandraxDoc& doc);

} // namespace plandrax
