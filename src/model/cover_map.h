// The coverage map: which figure's outline or key point lies at each 0.1 mm cell of the sheet.
#pragma once

#include "model/figure.h"
#include "platform/point.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plandrax {

// The longest side of the largest sheet.
inline constexpr int32_t CoverMapSide = 5940;
inline constexpr uint16_t CoverEmpty = 0xFFFF;
inline constexpr uint16_t CoverKeyPoint = 0x4000; // alone, or + the slot that found a crossing
inline constexpr uint16_t CoverSlotBits = 0x3FFF;

// The raster and the tracer's state. The cells (about 70.6 MB) are allocated by the first
// clear and then kept for the life of the document.
struct CoverMap {
    struct FreeCells {
        void operator()(uint16_t* cells) const;
    };
    std::unique_ptr<uint16_t[], FreeCells> cells; // read through at() or cell(), see cellIndex
    // Only cells inside the current sheet are written.
    int32_t sheetWidth = 0;
    int32_t sheetHeight = 0;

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
    uint32_t rebuild = 1; // counts the clears
    Figure scratch;       // decoding buffer
    // Kind of the figure being traced: only straight figures can cross.
    int32_t tracedKind = KindNone;

    // The cell at (x, y); CoverEmpty outside the map or before the first clear.
    uint16_t at(int32_t x, int32_t y) const;
    bool insideSheet(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < sheetWidth && y < sheetHeight;
    }
    uint16_t& cell(int32_t x, int32_t y) { return cells[cellIndex(x, y)]; }

    // The cells lie in strips of `stripWidth` columns, each strip row by row, so that one
    // cache line holds a block of 4 x 8 neighbouring cells: a trace in any direction then
    // moves to a new line only every 4 to 8 cells. Strips are padded to whole cache lines.
    static constexpr int32_t stripWidth = 4;
    static constexpr int32_t stripRows = 5944;
    static constexpr size_t cellIndex(int32_t x, int32_t y) {
        const auto column = uint32_t(x);
        return size_t(column / stripWidth) * (stripWidth * stripRows) + size_t(y) * stripWidth +
               column % stripWidth;
    }

private:
    int32_t clearedWidth_ = 0;  // extent cleared by the last clear, so a smaller sheet next time
    int32_t clearedHeight_ = 0; // leaves no stale cells of the larger one
    friend void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight);
};

// Empties every cell of the sheet (and of a larger sheet cleared before) and makes cell (0, 0)
// a key point; the contact state starts afresh. The first call allocates the cells.
void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight);

// The figure texts the crossing test decodes its two figures from.
using FigureTexts = std::span<const std::string>;

// The cell step of every trace: enters `slot` at (x, y), finds crossings and contact runs.
void plotCell(CoverMap& map, FigureTexts texts, int32_t slot, int32_t x, int32_t y);

// plotCell for each of `cells` in turn.
void plotCells(CoverMap& map, FigureTexts texts, int32_t slot, std::span<const Point> cells);

// True when both slots are straight figures (LINE or LWPOLYLINE sides) and a crossing point
// of their segments lies within one cell of (x, y).
bool crossingTest(FigureTexts texts, int32_t tracedSlot, int32_t otherSlot, int32_t x, int32_t y);

// Traces one figure. By kind the arguments are: LINE (x1, y1, x2, y2); CIRCLE and ARC the
// box of the ellipse, ARC also its start and end angles in tenths of a degree; TEXT (x1, y1);
// LWPOLYLINE and SPLINE the four points. DIMENSION is not traced.
void traceFigure(CoverMap& map, FigureTexts texts, int32_t slot, int32_t kind,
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
void traceFigureOf(CoverMap& map, FigureTexts texts, const Figure& figure);

} // namespace plandrax
