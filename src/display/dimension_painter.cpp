// Dimension lines: their geometry, value text and drawing.
#include "display/dimension_painter.h"

#include "display/figure_painter.h"
#include "display/figure_shapes.h"
#include "display/figure_text.h"
#include "display/painter_geometry.h"
#include "model/settings.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace plandrax {

namespace {

// Ends of dimension lines measured under 10 mm get their arrows outside.
constexpr int64_t shortDimensionSquared = 10000;

int32_t extensionStep(int32_t line, int32_t measured) {
    return line >= measured ? 10 : -10;
}

void drawEnds(Surface& surface, const Figure& f, const DimensionLines& d, int32_t dimEndDots) {
    const Point s = d.start;
    const Point e = d.end;
    if (dimEndDots != 0) {
        surface.line(s, e);
        surface.setBrush({BrushStyle::Solid, Black});
        for (const Point c : {s, e}) {
            surface.fillEllipse({c.x - 5, c.y - 5}, {c.x + 5, c.y + 5});
        }
        surface.setBrush({});
        return;
    }
    const int64_t dx = f.x1 - f.x2;
    const int64_t dy = f.y1 - f.y2;
    if (dx * dx + dy * dy < shortDimensionSquared) {
        const Point b = offsetVector(s, e, 50);
        const Point back = offsetVector(e, s, 50);
        drawArrowHead(surface, e + b, e, 100);
        drawArrowHead(surface, s + back, s, 100);
        surface.line(s + back, e + b);
        return;
    }
    drawArrowHead(surface, e, s, 100);
    drawArrowHead(surface, s, e, 100);
    surface.line(s, e);
}

} // namespace

DimensionLines dimensionLinesOf(const Figure& f) {
    DimensionLines d;
    if (f.x1 == f.x3) {
        d.start = {f.x1, f.y3};
        d.end = {f.x2, f.y3};
        const int32_t e1 = extensionStep(f.y3, f.y1);
        const int32_t e2 = extensionStep(f.y3, f.y2);
        d.extension1From = {f.x1, f.y1 + e1};
        d.extension1To = {f.x1, f.y3 + e1};
        d.extension2From = {f.x2, f.y2 + e2};
        d.extension2To = {f.x2, f.y3 + e2};
    } else if (f.y1 == f.y3) {
        d.start = {f.x3, f.y1};
        d.end = {f.x3, f.y2};
        const int32_t e1 = extensionStep(f.x3, f.x1);
        const int32_t e2 = extensionStep(f.x3, f.x2);
        d.extension1From = {f.x1 + e1, f.y1};
        d.extension1To = {f.x3 + e1, f.y1};
        d.extension2From = {f.x2 + e2, f.y2};
        d.extension2To = {f.x3 + e2, f.y2};
    } else {
        const Point p1{f.x1, f.y1};
        const Point p2{f.x2, f.y2};
        d.start = {f.x3, f.y3};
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
    const float dx = float(d.end.x - d.start.x);
    const float dy = float(d.end.y - d.start.y);
    const float value = std::sqrt(dx * dx + dy * dy) / 10.0f * float(scaleDenominator);
    char buffer[64];
    if (value == std::trunc(value)) {
        std::snprintf(buffer, sizeof buffer, " %d ", int32_t(value));
    } else {
        std::snprintf(buffer, sizeof buffer, " %.1f ", double(value));
    }
    return buffer;
}

void paintDimension(Surface& surface, const Figure& f, const PainterOptions& options,
                    Rgb textColour) {
    const DimensionLines d = dimensionLinesOf(f);
    surface.line(d.extension1From, d.extension1To);
    surface.line(d.extension2From, d.extension2To);
    drawEnds(surface, f, d, options.dimEndDots);

    const double a = std::atan2(double(d.end.y - d.start.y), double(d.end.x - d.start.x));
    const std::string value = dimensionValueText(f, d, options.scaleDenominator);
    const int32_t k = options.dimTextHeight;
    const int32_t n = int32_t(value.size());
    const int32_t halfLength = n * k / 4;
    const int32_t halfHeight = k / 2;
    const Point reference{f.x4 - roundHalfAway(halfLength * std::cos(a) + halfHeight * std::sin(a)),
                          f.y4 +
                              roundHalfAway(halfHeight * std::cos(a) - halfLength * std::sin(a))};
    TextStyle style;
    style.face = DefaultFontFace;
    style.height = k;
    style.averageWidth = 10;
    style.escapement = 3600 - roundHalfAway(a * 1800 / std::numbers::pi);
    style.colour = textColour;
    style.opaque = true;
    drawEvenText(surface, reference, value, k / 2, style);
}

} // namespace plandrax
