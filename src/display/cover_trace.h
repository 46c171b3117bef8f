// Tracing figures into the coverage map: the tracer's run state and the cell step.
#pragma once

#include "display/cell_trail.h"
#include "model/cover_map.h"
#include "model/figure.h"
#include "platform/point.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plandrax {

// What the crossing test reads of a slot's stored figure: a LINE's two points, an
// LWPOLYLINE's four; every other kind is KindNone (it never crosses).
struct CrossingShape {
    FigureKind kind = KindNone;
    std::array<Point, 4> points{};
    bool operator==(const CrossingShape&) const = default;
};

// The crossing shape of a stored text.
CrossingShape crossingShapeOf(std::string_view text);
// The same, from the figure a paint decoded out of `text` (saving the decoding of lines).
CrossingShape crossingShapeOf(const Figure& decoded, std::string_view text);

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
    // its first contact only (a contact run meets the same figures cell after cell), or
    // handed over with the figure by the rebuild.
    struct Shape {
        uint32_t rebuild = 0; // the rebuild it was decoded in
        CrossingShape shape;
    };
    std::vector<Shape> shapes;
    uint32_t rebuild = 1; // counts the rebuilds
    // Kind of the figure being traced: only straight figures can cross.
    FigureKind tracedKind = KindNone;

    // Every cell write since the clear, so that the map can be taken back to the state before
    // any figure: the cells that were empty (as a trail: a trace writes neighbouring cells one
    // after the other), and the earlier value of the others.
    CellTrail emptiedCells;
    struct ChangedCell {
        uint16_t x, y; // inside the sheet
        uint16_t before;
    };
    std::vector<ChangedCell> changedCells;
    // The log positions and the contact state before each figure traced since the clear.
    struct Checkpoint {
        size_t emptied = 0; // a mark of emptiedCells
        size_t changed = 0;
        int16_t contactCountdown = INT16_MIN;
        int16_t contactGap = INT16_MIN;
        Point firstContact;
        Point latestContact;
        int32_t paintedCells = 0; // the figure's count once traced
    };
    std::vector<Checkpoint> checkpoints;
};

// Notes the state before the next figure, as the figure's checkpoint.
void checkpointTracing(CoverTracer& tracer);

// Takes the map and the contact state back to where they were before the figure of
// checkpoint `figure` (at most the number of checkpoints) was traced.
void rewindTracing(CoverTracer& tracer, size_t figure);

// Writes `value` into the map's cell at (x, y), inside the sheet, and logs the write.
void writeCell(CoverTracer& tracer, int32_t x, int32_t y, uint16_t value);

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
void traceFigure(CoverTracer& tracer, FigureTexts texts, int32_t slot, FigureKind kind,
                 std::span<const int32_t, 8> a);

// A figure as traceFigure takes it.
struct TraceArgs {
    int32_t slot = -1;
    FigureKind kind = KindNone;
    std::array<int32_t, 8> a{};
    bool operator==(const TraceArgs&) const = default;
};

// The slot, kind and the arguments its kind takes of `figure`.
TraceArgs traceArgsOf(const Figure& figure);

// Traces `figure` with the arguments its kind takes.
void traceFigureOf(CoverTracer& tracer, FigureTexts texts, const Figure& figure);

} // namespace plandrax
