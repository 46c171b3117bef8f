// Draws one decoded figure onto a prepared surface, and the simpler preview painter.
#pragma once

#include "model/figure.h"
#include "model/settings.h"
#include "platform/surface.h"

#include <array>
#include <cstdint>

namespace plandrax {

// Dash and gap lengths in sheet units of the line types 2..5 (dashed, dotted, chain,
// two-dot chain), so that dashes keep their printed size at every zoom.
struct DashTable {
    std::array<std::array<int32_t, 6>, 4> lengths{};
    std::array<int32_t, 4> counts{};
};
DashTable fillDashTable();

// What the painter reads besides the figure; the view refreshes these before painting.
struct PainterOptions {
    DashTable dashTable = fillDashTable();
    bool thinAsMedium = true;     // widths below 2 draw as 2
    int32_t refMode = 0;          // 1 editing reference lines (others grey), -1 hidden, 0 normal
    int32_t dimEndDots = 0;       // dimension ends: 0 arrows, other dots
    int32_t dimTextHeight = 20;   // sheet units
    uint32_t selectionColour = 0; // 0x00BBGGRR
    FontFaces fontFaces{};        // entries 1..20
    int32_t scaleDenominator = 1;
    bool xorDrawing = false; // texts in white, for inverted feedback
    bool draftPaint = false; // no fills
    int32_t dupSlot = -1;    // slots that carry the warning marker
    int32_t tinySlot = -1;
    bool dragging = false; // no warning marker while a drag is in progress
};

// Draws `figure`; `highlighted` for a selected figure (drawn in the selection colour).
void paintFigure(Surface& surface, const Figure& figure, const PainterOptions& options,
                 bool highlighted);

// The thumbnail painter: thin black lines, the surface's own dash styles, fills of circles
// and arcs only, texts higher than 3 in "ＭＳ ゴシック", no dimensions.
void paintPreviewFigure(Surface& surface, const Figure& figure, int32_t arrowPercent);

// The pen colour of a figure: selection colour, else red for a reference line, else grey while
// reference lines are edited, else black.
Rgb figureColour(const Figure& figure, const PainterOptions& options, bool highlighted);

} // namespace plandrax
