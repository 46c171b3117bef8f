// Layout and output of TEXT figures: one explicit advance per byte, the reference point.
#include "display/figure_text.h"

#include "display/painter_geometry.h"
#include "model/figure_codec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace plandrax {

// Works out the size, spacing and position of a text and outputs it. drawFigureText takes the
// advance first, because textReferencePoint needs it for the text's total length, and drawEvenText
// then repeats it for every byte.
int32_t textAdvance(const Figure& f) {
    // A size of 40 with lineType 10 gives 20; flags of 150 widen that to 30.
    int64_t advance = saturated(int64_t(f.size) * f.lineType / 20);
    if (f.flags != 0) {
        advance = advance * f.flags / 100;
    }
    return saturated(advance);
}

int32_t textAlignmentOf(double alignment) {
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    return std::isnan(alignment) ? 0 : int32_t(std::clamp(alignment, -1.0, 3.0));
}

Point textReferencePoint(const Figure& f, int32_t advance) {
    const int64_t total = int64_t(advance) * int64_t(f.text.size());
    const int32_t alignment = textAlignmentOf(f.angle2);
    const double off = double(alignment == 0 ? 0 : alignment == 2 ? total : total / 2);
    const int32_t halfHeight = f.size / 2;
    const double r = f.angle1;
    // Steps along the rotated baseline and half a height across it. Unrotated at (100, 100), with
    // size 40 and a right-aligned length of 60, the reference is (40, 120).
    const Point shift{roundHalfAway(std::cos(r) * off) + roundHalfAway(std::sin(r) * halfHeight),
                      roundHalfAway(std::sin(r) * off) - roundHalfAway(std::cos(r) * halfHeight)};
    return Point{f.x1, f.y1} - shift;
}

int32_t escapementOf(double rotation) {
    // A quarter turn gives 3600 - 900 = 2700.
    return 3600 - roundHalfAway(rotation * 1800 / std::numbers::pi);
}

void drawEvenText(Surface& surface, Point reference, std::string_view bytes, int32_t advance,
                  const TextStyle& style) {
    // Stored texts are shorter than a FigureText, so one fixed buffer holds every advance.
    std::array<int32_t, FigureTextLimit> advances;
    const size_t count = std::min(bytes.size(), advances.size());
    std::fill_n(advances.begin(), count, advance);
    surface.text(reference, bytes.substr(0, count), {advances.data(), count}, style);
}

void drawFigureText(Surface& surface, const Figure& f, TextStyle style) {
    if (f.size <= 0 || f.text.empty()) {
        return;
    }
    style.height = f.size;
    // The spacing percentage is left out, so it moves the letters apart without widening them.
    style.averageWidth = saturated(int64_t(f.size) * f.lineType / 20);
    const int32_t advance = textAdvance(f);
    drawEvenText(surface, textReferencePoint(f, advance), f.text, advance, style);
}

} // namespace plandrax
