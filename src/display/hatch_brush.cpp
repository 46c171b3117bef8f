// The brush of a hatch code: colour in bits 12..15, pattern in bits 8..11.
#include "display/hatch_brush.h"

#include <array>

namespace plandrax {

namespace {

// Turns a hatch code into a brush: the pattern bits choose the style, the colour bits a table row,
// and `pale` the shade within it.
struct HatchColour {
    Rgb strong;
    Rgb pale;
};

constexpr std::array<HatchColour, 5> hatchColours{{
    {{237, 125, 49}, {247, 189, 154}},  // orange
    {{112, 173, 71}, {198, 222, 178}},  // green
    {{91, 155, 213}, {168, 202, 233}},  // blue
    {{255, 192, 0}, {255, 228, 146}},   // gold
    {{165, 165, 165}, {230, 230, 230}}, // grey
}};

BrushStyle patternStyle(int32_t pattern) {
    switch (pattern) {
    case 1:
        return BrushStyle::Horizontal;
    case 2:
        return BrushStyle::Vertical;
    case 3:
        return BrushStyle::ForwardDiagonal;
    case 4:
        return BrushStyle::BackwardDiagonal;
    case 5:
        return BrushStyle::Cross;
    // Patterns 0, 6 and 8..15 end here; hatchBrush handles 7 itself.
    default:
        return BrushStyle::DiagonalCross;
    }
}

} // namespace

Brush hatchBrush(int32_t code, bool pale) {
    const int32_t pattern = (code >> 8) & 0xF;
    // Tested before the colour, which does not matter here: HatchBlackFill has colour 5, past the
    // table's end.
    if (pattern == 7) {
        return {BrushStyle::Solid, pale ? Rgb{200, 200, 200} : Black};
    }
    const uint32_t colour = (uint32_t(code) >> 12) & 0xF;
    // Colours 5..15 fall back to the first row. Code 0x2301 gives blue forward diagonals.
    const HatchColour& c = colour < hatchColours.size() ? hatchColours[colour] : hatchColours[0];
    return {patternStyle(pattern), pale ? c.pale : c.strong};
}

} // namespace plandrax
