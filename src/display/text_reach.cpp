// The part of the sheet that a TEXT figure's glyphs and background can touch.
#include "display/text_reach.h"

#include "display/figure_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plandrax {

std::optional<SheetArea> textReach(const Figure& f) {
    if (f.kind != KindText) {
        return std::nullopt;
    }
    const int32_t advance = textAdvance(f);
    const Point start = textReferencePoint(f, advance);
    // The cell row runs from the reference point along the rotation, one advance per byte.
    const double length = double(advance) * double(f.text.size());
    const double endX = start.x + std::cos(f.angle1) * length;
    const double endY = start.y + std::sin(f.angle1) * length;
    const double averageWidth = std::abs(double(f.size) * f.lineType / 20);
    const double margin = 3 * std::abs(double(f.size)) + 3 * averageWidth + 4;
    return SheetArea{
        std::min<double>(start.x, endX) - margin, std::min<double>(start.y, endY) - margin,
        std::max<double>(start.x, endX) + margin, std::max<double>(start.y, endY) + margin};
}

} // namespace plandrax
