// Draws one decoded figure onto a prepared surface, and the simpler preview painter.
#include "display/figure_painter.h"

#include "display/dimension_painter.h"
#include "display/figure_shapes.h"
#include "display/figure_text.h"
#include "display/hatch_brush.h"
#include "display/painter_geometry.h"
#include "display/text_fonts.h"

#include <array>

namespace plandrax {

namespace {

constexpr Rgb referenceRed{255, 0, 0};
constexpr Rgb editGrey{200, 200, 200};

// This range also guards the tables of four indexed by lineType - 2, so widening it means
// extending them too.
bool isPatterned(int32_t lineType) {
    return lineType >= 2 && lineType <= 5;
}

Pen figurePen(const Figure& f, const PainterOptions& options, Rgb colour) {
    Pen pen;
    pen.colour = colour;
    // thinAsMedium only raises widths below 2; wider lines keep their own.
    pen.width = options.thinAsMedium && f.lineWidth < 2 ? 2 : f.lineWidth;
    if (f.kind != KindText && f.kind != KindDimension && isPatterned(f.lineType)) {
        pen.style = PenStyle::User;
        pen.dashes = options.dashTable.lengths[f.lineType - 2];
        pen.dashCount = options.dashTable.counts[f.lineType - 2];
    }
    return pen;
}

bool fills(const Figure& f) {
    return (f.kind == KindLwPolyline || f.kind == KindCircle || f.kind == KindArc) &&
           hatchFills(f.pattern);
}

void drawWarningMarker(Surface& surface, const Figure& f, bool duplicate) {
    // The first corner is repeated so that the polyline closes; the fill takes just the first
    // three points.
    const std::array<Point, 4> triangle{{{f.x1 + 50, f.y1 + 50},
                                         {f.x1 + 100, f.y1 + 50},
                                         {f.x1 + 75, f.y1 + 93},
                                         {f.x1 + 50, f.y1 + 50}}};
    surface.setBrush({BrushStyle::Solid, {255, 255, 0}});
    surface.fillPolygon({triangle.data(), 3});
    surface.setBrush({});
    surface.setPen({Black, 3});
    surface.polyline(triangle);
    // Two strokes, a long one and a short one, form the exclamation mark inside the triangle.
    surface.line({f.x1 + 75, f.y1 + 80}, {f.x1 + 75, f.y1 + 65});
    surface.line({f.x1 + 75, f.y1 + 60}, {f.x1 + 75, f.y1 + 55});
    TextStyle style;
    style.face = DefaultFontFace;
    style.height = 16;
    style.averageWidth = 8;
    style.escapement = 3600;
    style.colour = referenceRed;
    // "重複あり F10を押して" and "極小あり F10を押して" in CP932.
    const std::string_view text =
        duplicate ? "\x8f\x64\x95\xa1\x82\xa0\x82\xe8 F10\x82\xf0\x89\x9f\x82\xb5\x82\xc4"
                  : "\x8b\xc9\x8f\xac\x82\xa0\x82\xe8 F10\x82\xf0\x89\x9f\x82\xb5\x82\xc4";
    drawEvenText(surface, {f.x1 + 40, f.y1 + 48}, text, 10, style);
}

} // namespace

DashTable fillDashTable() {
    DashTable table;
    // One row for each line type from 2 to 5. The count says how many lengths of a row are in use,
    // so the zeros ending the third row are padding.
    table.lengths = {
        {{15, 5, 15, 5, 15, 5}, {4, 10, 4, 10, 4, 10}, {30, 8, 8, 8, 0, 0}, {30, 8, 8, 8, 8, 8}}};
    table.counts = {6, 6, 4, 6};
    return table;
}

// The order sets the priority: highlighting overrides the red of reference lines, which overrides
// the grey used while refMode is positive.
Rgb figureColour(const Figure& f, const PainterOptions& options, bool highlighted) {
    if (highlighted) {
        return rgbFromColourRef(options.selectionColour);
    }
    if (f.refLine != 0) {
        return referenceRed;
    }
    return options.refMode > 0 ? editGrey : Black;
}

void paintFigure(Surface& surface, const Figure& f, const PainterOptions& options,
                 bool highlighted) {
    const Rgb colour = figureColour(f, options, highlighted);
    surface.setPen(figurePen(f, options, colour));
    // Black changes nothing when combined by XOR, so the text is drawn white there, even if the
    // figure is highlighted.
    const Rgb textColour = options.xorDrawing ? White : colour;
    if (f.kind == KindText) {
        TextStyle style;
        style.face = faceOfFont(options.fontFaces, f.pattern);
        style.escapement = escapementOf(f.angle1);
        style.colour = textColour;
        drawFigureText(surface, f, style);
    } else if (f.kind == KindDimension) {
        paintDimension(surface, f, options, textColour);
    } else {
        // Filled first, so that surfaces without the AND mix keep the whole outline too.
        if (fills(f) && !options.draftPaint) {
            // Pale under the same condition that turns an unhighlighted outline grey, so hatch and
            // outline fade together; reference lines keep the full hatch.
            const bool pale = options.refMode > 0 && f.refLine == 0;
            fillShape(surface, f, hatchBrush(f.pattern, pale));
        }
        strokeShape(surface, f, 100);
    }
    // A figure that is in both slots gets the duplicate message. The test for a negative slot
    // below keeps a figure without a stored slot from matching a negative dupSlot or tinySlot.
    const bool warned = f.slot == options.dupSlot || f.slot == options.tinySlot;
    if (!options.dragging && warned && f.slot >= 0) {
        drawWarningMarker(surface, f, f.slot == options.dupSlot);
    }
}

// Uses the stock pen styles at width 1 instead of the dash table, and leaves out colours,
// highlighting and warnings.
void paintPreviewFigure(Surface& surface, const Figure& f, int32_t arrowPercent) {
    static constexpr std::array<PenStyle, 4> styles{PenStyle::Dash, PenStyle::Dot,
                                                    PenStyle::DashDot, PenStyle::DashDotDot};
    Pen pen{Black, 1};
    if (f.kind != KindText && isPatterned(f.lineType)) {
        pen.style = styles[f.lineType - 2];
    }
    surface.setPen(pen);
    if (f.kind == KindText) {
        // Text of size 3 or less is left out of the preview altogether.
        if (f.size > 3) {
            TextStyle style;
            style.face = DefaultFontFace;
            // Turns radians into tenths of a degree, with 6.2832 as the full circle: an angle of
            // 1.5708 gives 900 and so an escapement of 2700.
            style.escapement = 3600 - roundHalfAway(f.angle1 * 3600 / 6.2832);
            style.opaque = true;
            drawFigureText(surface, f, style);
        }
        return;
    }
    if (f.kind == KindDimension) {
        return;
    }
    strokeShape(surface, f, arrowPercent);
    // Unlike in paintFigure, polylines are not filled and the fill comes after the outline. In
    // Invert mode it is skipped, leaving just the outline.
    const bool fillable = f.kind == KindCircle || f.kind == KindArc;
    if (fillable && hatchFills(f.pattern) && surface.mixMode() != MixMode::Invert) {
        fillShape(surface, f, hatchBrush(f.pattern, false));
    }
}

} // namespace plandrax
