// Dimension lines: their geometry, value text and drawing.
#include "display/dimension_painter.h"

#include "display/figure_painter.h"
#include "display/figure_shapes.h"
#include "display/figure_text.h"
#include "display/painter_geometry.h"
#include "model/settings.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace plandrax {

namespace {

// Ends of dimension lines measured under 10 mm get their arrows outside.
constexpr int64_t shortDimensionSquared = 10000;

// The sign leads from the measured point towards the dimension line, so one step added to both
// ends of an extension line leaves a gap of 10 at the point and runs 10 past the dimension line.
// Equal coordinates give +10.
int32_t extensionStep(int32_t line, int32_t measured) {
    return line >= measured ? 10 : -10;
}

void drawEnds(Surface& surface, const DimensionEnds& ends, int32_t dimEndDots) {
    if (dimEndDots != 0) {
        surface.line(ends.lineFrom, ends.lineTo);
        surface.setBrush({BrushStyle::Solid, Black});
        for (const Point c : {ends.arrows[0].tip, ends.arrows[1].tip}) {
            surface.fillEllipse(c - Point{DimensionDotRadius, DimensionDotRadius},
                                c + Point{DimensionDotRadius, DimensionDotRadius});
        }
        // Puts the default brush back, so that the solid black one does not stay set for later
        // drawing.
        surface.setBrush({});
        return;
    }
    for (const ArrowShaft& arrow : ends.arrows) {
        drawArrowHead(surface, arrow.tail, arrow.tip, 100);
    }
    surface.line(ends.lineFrom, ends.lineTo);
}

} // namespace

DimensionEnds dimensionEndsOf(const Figure& f, const DimensionLines& d, int32_t dimEndDots) {
    const Point s = d.start;
    const Point e = d.end;
    const double dx = double(f.x1) - f.x2;
    const double dy = double(f.y1) - f.y2;
    // Tests the straight distance P1-P2, not the length of the drawn line; exactly 100 units still
    // counts as long. The differences are taken in double, so they cannot overflow int32.
    if (dimEndDots == 0 && dx * dx + dy * dy < double(shortDimensionSquared)) {
        const Point b = offsetVector(s, e, 50);
        const Point back = offsetVector(e, s, 50);
        // The line grows by 50 beyond both ends and the heads point inwards: ends at x = 0 and 60
        // give a line from -50 to 110, with tips at 0 and 60.
        return {s + back, e + b, {{{e + b, e}, {s + back, s}}}};
    }
    return {s, e, {{{e, s}, {s, e}}}};
}

DimensionLines dimensionLinesOf(const Figure& f) {
    DimensionLines d;
    // P3 selects the layout, and horizontal wins when P3 equals P1. P1 (100, 200), P2 (400, 250),
    // P3 (100, 500) give a line from (100, 500) to (400, 500) and a first extension from (100,
    // 210) to (100, 510).
    if (f.x1 == f.x3) {
        d.start = {f.x1, f.y3};
        d.end = {f.x2, f.y3};
        const int32_t e1 = extensionStep(f.y3, f.y1);
        // P2 has its own step because it may lie on the other side of the dimension line from P1.
        const int32_t e2 = extensionStep(f.y3, f.y2);
        d.extension1From = Point{f.x1, f.y1} + Point{0, e1};
        d.extension1To = Point{f.x1, f.y3} + Point{0, e1};
        d.extension2From = Point{f.x2, f.y2} + Point{0, e2};
        d.extension2To = Point{f.x2, f.y3} + Point{0, e2};
    } else if (f.y1 == f.y3) {
        d.start = {f.x3, f.y1};
        d.end = {f.x3, f.y2};
        const int32_t e1 = extensionStep(f.x3, f.x1);
        const int32_t e2 = extensionStep(f.x3, f.x2);
        d.extension1From = Point{f.x1, f.y1} + Point{e1, 0};
        d.extension1To = Point{f.x3, f.y1} + Point{e1, 0};
        d.extension2From = Point{f.x2, f.y2} + Point{e2, 0};
        d.extension2To = Point{f.x3, f.y2} + Point{e2, 0};
    } else {
        const Point p1{f.x1, f.y1};
        const Point p2{f.x2, f.y2};
        d.start = {f.x3, f.y3};
        // Repeating the vector P1-P2 from P3 keeps the line parallel to the measured points and
        // equally long.
        d.end = d.start + (p2 - p1);
        const Point v = offsetVector(p1, d.start, 10);
        const Point w = offsetVector(p2, d.end, 10);
        d.extension1From = p1 + v;
        d.extension1To = d.start + v;
        d.extension2From = p2 + w;
        d.extension2To = d.end + w;
    }
    return d;
}

std::string dimensionValueText(const Figure& f, const DimensionLines& d, int32_t scaleDenominator) {
    if (f.text != "#") {
        return f.text;
    }
    const auto dx = float(int64_t(d.end.x) - d.start.x);
    const auto dy = float(int64_t(d.end.y) - d.start.y);
    const float value = std::sqrt(dx * dx + dy * dy) / 10.0f * float(scaleDenominator);
    // Whole values without decimals, others to one decimal place, as printf's %.0f and %.1f
    // print them, between spaces.
    char buffer[64] = {' '};
    // The test precedes rounding, so 12.037 is shown as " 12.0 ", not " 12 ".
    const int precision = value == std::trunc(value) ? 0 : 1;
    // The limit keeps the last byte of the buffer free for the closing space.
    char* end = std::to_chars(buffer + 1, buffer + sizeof buffer - 1, double(value),
                              std::chars_format::fixed, precision)
                    .ptr;
    *end = ' ';
    return std::string(buffer, end + 1);
}

void paintDimension(Surface& surface, const Figure& f, const PainterOptions& options,
                    Rgb textColour) {
    const DimensionLines d = dimensionLinesOf(f);
    surface.line(d.extension1From, d.extension1To);
    surface.line(d.extension2From, d.extension2To);
    drawEnds(surface, dimensionEndsOf(f, d, options.dimEndDots), options.dimEndDots);

    const double a = std::atan2(double(d.end.y) - d.start.y, double(d.end.x) - d.start.x);
    const std::string value = dimensionValueText(f, d, options.scaleDenominator);
    const int32_t k = options.dimTextHeight;
    const int32_t n = int32_t(value.size());
    // Must match the advance of k / 2 per byte passed to drawEvenText: 6 bytes at k = 20 are 60
    // wide, half of that 30.
    const int64_t halfLength = int64_t(n) * k / 4;
    const int32_t halfHeight = k / 2;
    // Turns the half extents by the line's angle, which centres the text on P4. At angle 0, with
    // 30 and 10, the reference is (x4 - 30, y4 + 10).
    const Point shift{roundHalfAway(double(halfLength) * std::cos(a) + halfHeight * std::sin(a)),
                      roundHalfAway(halfHeight * std::cos(a) - double(halfLength) * std::sin(a))};
    const Point reference{saturated(int64_t(f.x4) - shift.x), saturated(int64_t(f.y4) + shift.y)};
    TextStyle style;
    style.face = DefaultFontFace;
    style.height = k;
    style.averageWidth = 10;
    // The angle lies within -pi..pi, so this stays between 1800 and 5400, never negative; pi / 2
    // gives 2700.
    style.escapement = 3600 - roundHalfAway(a * 1800 / std::numbers::pi);
    style.colour = textColour;
    style.opaque = true;
    drawEvenText(surface, reference, value, k / 2, style);
}

} // namespace plandrax
