// Dimension lines: their geometry, value text and drawing.
#pragma once

#include "display/figure_shapes.h"
#include "model/figure.h"
#include "platform/surface.h"

#include <array>
#include <string>

namespace plandrax {

struct PainterOptions;

// The dimension line from S to F and the two extension lines, each from `from` to `to`.
struct DimensionLines {
    Point start; // S
    Point end;   // F
    Point extension1From, extension1To;
    Point extension2From, extension2To;
};

// The dimension line as drawn and its two ends: arrow heads pointing along the shafts, or dots
// of DimensionDotRadius at the tips. Dimensions measuring under 10 mm get their arrows outside.
struct DimensionEnds {
    Point lineFrom;
    Point lineTo;
    std::array<ArrowShaft, 2> arrows;
};
inline constexpr int32_t DimensionDotRadius = 5;
DimensionEnds dimensionEndsOf(const Figure& dimension, const DimensionLines& lines,
                              int32_t dimEndDots);

// Horizontal when x1 = x3, else vertical when y1 = y3, else aligned with P1 -> P2.
DimensionLines dimensionLinesOf(const Figure& dimension);

// The shown value: the figure's text, or for "#" the length S-F at real size, " %d " when it
// is whole and " %.1f " otherwise.
std::string dimensionValueText(const Figure& dimension, const DimensionLines& lines,
                               int32_t scaleDenominator);

void paintDimension(Surface& surface, const Figure& dimension, const PainterOptions& options,
                    Rgb textColour);

} // namespace plandrax
