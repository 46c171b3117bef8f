// Layout and output of TEXT figures: one explicit advance per byte, the reference point.
#pragma once

#include "model/figure.h"
#include "platform/surface.h"

#include <cstdint>

namespace plandrax {

// The advance of one byte: height x ratio / 20, scaled by the spacing percentage unless 0.
int32_t textAdvance(const Figure& text);

// The alignment field truncated to -1..3: the layout puts 0 at the left end, 2 at the right
// end and every other value at the centre.
int32_t textAlignmentOf(double alignment);

// The top-left reference point of the text's cell box, so that the insertion point is the
// vertical middle of the text at its left end, centre or right end.
Point textReferencePoint(const Figure& text, int32_t advance);

// The escapement (tenths of a degree, clockwise on the sheet) of a counter-clockwise rotation.
int32_t escapementOf(double rotation);

// Outputs the text with `style` (colours, face, escapement); the height and average width
// come from the figure. Nothing for an empty text or one of no height.
void drawFigureText(Surface& surface, const Figure& text, TextStyle style);

// Outputs `bytes` with every byte advancing `advance` along the style's escapement.
void drawEvenText(Surface& surface, Point reference, std::string_view bytes, int32_t advance,
                  const TextStyle& style);

} // namespace plandrax
