// Tracing figures into the coverage map: the tracer's run state and the cell step.
#pragma once

#include "model/cover_map.h"
#include "model/figure.h"
#include "platform/point.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plandrax {

// The tracer's state over one rebuild of a map; startTracing() binds it to the map.
struct CoverTracer {
    CoverMap* map = nullptr;

    // Cells traced for the current figure inside the sheet; the paint sets 100 before each
    // figure and traced kinds start again from 0.
    int32_t paintedCells = 0;
    int32_t lastX = -1;
    int32_t lastY = -1;
    // Counting down from the last contact with another outline, and from 20 since it.
    int16_t contactCountdown = INT16_MIN;
    int16_t contactGap = INT16_MIN;
    Point firstContact;
    Point latestContact;
    bool midpointAllowed = true;

    // The kind and points of every slot the crossing test met in this rebuild, decoded at
    // its first contact only: a contact run meets the same figures cell after cell.
    struct Shape {
        uint32_t rebuild = 0; // the rebuild it was decoded in
        int32_t kind = KindNone;
        std::array<Point, 4> points;
    };
    std::vector<Shape> shapes;
    uint32_t rebuild = 1; // counts the rebuilds
    Figure scratch;       // decoding buffer
    // Kind of the figure being traced: only straight figures can cross.
    int32_t tracedKind = KindNone;
};

// Clears `map` for a sheet of the given size and starts a rebuild of it: the contact state
// starts afresh and no shape decoded before is reused.
void startTracing(CoverTracer& tracer, CoverMap& map, int32_t sheetWidth, int32_t sheetHeight);

// The figure texts the crossing test decodes its two figures from.
using FigureTexts = std::span<const std::string>;

// The cell step of every trace: enters `slot` at (x, y), finds crossings and contact runs.
void plotCell(CoverTracer& tracer, FigureTexts texts, int32_t slot, int32_t x, int32_t y);

// plotCell for each of `cells` in turn.
void plotCells(CoverTracer& tracer, FigureTexts texts, int32_t slot, std::span<const Point> cells);

// True when both slots are straight figures (LINE or LWPOLYLINE sides) and a crossing point
// of their segments lies within one cell of (x, y).
bool crossingTest(FigureTexts texts, int32_t tracedSlot, int32_t otherSlot, int32_t x, int32_t y);

// Traces one figure. By kind the arguments are: LINE (x1, y1, x2, y2); CIRCLE and ARC the
// box of the ellipse, ARC also its start and end angles in tenths of a degree; TEXT (x1, y1);
// LWPOLYLINE and SPLINE the four points. DIMENSION is not traced.
void traceFigure(CoverTracer& tracer, FigureTexts texts, int32_t slot, int32_t kind,
                 std::span<const int32_t, 8> a);

// A figure as traceFigure takes it.
struct TraceArgs {
    int32_t slot = -1;
    int32_t kind = KindNone;
    std::array<int32_t, 8> a{};
};

// The slot, kind and the arguments its kind takes of `figure`.
TraceArgs traceArgsOf(const Figure& figure);

// Traces `figure` with the arguments its kind takes.
void traceFigureOf(CoverTracer& tracer, FigureTexts texts, const Figure& figure);

} // namespace plandrax
