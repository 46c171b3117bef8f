// The coverage map's cell step with its crossing and contact-run rules.
#include "display/cover_trace.h"
#include "display/line_geometry.h"
#include "model/figure_codec.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace plandrax {

namespace {

bool isStraight(FigureKind kind) {
    return kind == KindLine || kind == KindLwPolyline;
}

struct Segments {
    std::array<std::array<Point, 2>, 4> sides;
    int32_t count = 0;
};

Segments segmentsOf(const CrossingShape& f) {
    const auto& [p1, p2, p3, p4] = f.points;
    if (f.kind == KindLine) {
        return {{{{p1, p2}}}, 1};
    }
    return {{{{p1, p2}, {p2, p3}, {p3, p4}, {p4, p1}}}, 4};
}

CrossingShape shapeOf(const Figure& f) {
    if (f.kind == KindLine) {
        return {f.kind, {{{f.x1, f.y1}, {f.x2, f.y2}, {}, {}}}};
    }
    if (f.kind == KindLwPolyline) {
        return {f.kind, {{{f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4}}}};
    }
    return {};
}

// The figure whose P1 and P2 are the shape's first two points, for intersectLines.
Figure firstSideOf(const CrossingShape& shape) {
    Figure f;
    f.x1 = shape.points[0].x, f.y1 = shape.points[0].y;
    f.x2 = shape.points[1].x, f.y2 = shape.points[1].y;
    return f;
}

bool withinOneCell(Point i, int32_t x, int32_t y) {
    return std::llabs(int64_t(i.x) - x) + std::llabs(int64_t(i.y) - y) < 2;
}

int16_t countDown(int16_t v) {
    return v == INT16_MIN ? v : int16_t(v - 1);
}

// The tracer's state while a run of cells is plotted, held apart from the map so that it
// stays in registers across the cell writes.
struct RunState {
    int32_t paintedCells, lastX, lastY;
    int16_t contactCountdown, contactGap;
    Point firstContact, latestContact;
    bool midpointAllowed;
};

RunState loadRun(const CoverTracer& tracer) {
    return {tracer.paintedCells, tracer.lastX,        tracer.lastY,         tracer.contactCountdown,
            tracer.contactGap,   tracer.firstContact, tracer.latestContact, tracer.midpointAllowed};
}

void storeRun(CoverTracer& tracer, const RunState& run) {
    tracer.paintedCells = run.paintedCells;
    tracer.lastX = run.lastX;
    tracer.lastY = run.lastY;
    tracer.contactCountdown = run.contactCountdown;
    tracer.contactGap = run.contactGap;
    tracer.firstContact = run.firstContact;
    tracer.latestContact = run.latestContact;
    tracer.midpointAllowed = run.midpointAllowed;
}

// The entry of an empty cell: the slot, or a crossing key point when the step was diagonal
// and the two cells beside the diagonal hold the same outline or key point.
uint16_t emptyCellEntry(CoverMap& map, const RunState& run, int32_t slot, int32_t x, int32_t y) {
    const bool diagonal = run.lastX >= 0 && run.lastX != x && run.lastY != y;
    if (diagonal) {
        const uint16_t beside1 = map.read(x, run.lastY);
        const uint16_t beside2 = map.read(run.lastX, y);
        if (beside1 == beside2 && beside1 < CoverEmptyBit) {
            return uint16_t(slot + CoverKeyPoint);
        }
    }
    return uint16_t(slot);
}

// Whether two decoded figures have crossing segments within one cell of (x, y).
bool segmentsCrossNear(const CrossingShape& a, const CrossingShape& b, int32_t x, int32_t y) {
    if (!isStraight(a.kind) || !isStraight(b.kind)) {
        return false;
    }
    const Segments sa = segmentsOf(a);
    const Segments sb = segmentsOf(b);
    for (int32_t i = 0; i < sa.count; ++i) {
        for (int32_t j = 0; j < sb.count; ++j) {
            const auto& u = sa.sides[size_t(i)];
            const auto& v = sb.sides[size_t(j)];
            const Point crossing = i == 0 && j == 0 ? intersectLines(firstSideOf(a), firstSideOf(b))
                                                    : lineIntersection(u[0], u[1], v[0], v[1]);
            if (withinOneCell(crossing, x, y)) {
                return true;
            }
        }
    }
    return false;
}

// False only when the stored text surely names neither a LINE nor an LWPOLYLINE, so that
// the crossing test decodes no figure that cannot cross.
bool mayBeStraight(std::string_view text) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos ||
        text.substr(0, end).find_first_not_of(" 0") != std::string_view::npos) {
        return true;
    }
    return text.substr(end + 1).starts_with("L");
}

// The slot's shape, decoded at its first contact in this rebuild unless the rebuild handed it
// over; null for no figure.
const CrossingShape* decodedShape(CoverTracer& tracer, FigureTexts texts, int32_t slot) {
    if (slot < 0 || slot >= int32_t(texts.size())) {
        return nullptr;
    }
    if (tracer.shapes.size() < texts.size()) {
        tracer.shapes.resize(texts.size());
    }
    CoverTracer::Shape& shape = tracer.shapes[size_t(slot)];
    if (shape.rebuild != tracer.rebuild) {
        shape = {tracer.rebuild, crossingShapeOf(texts[size_t(slot)])};
    }
    return &shape.shape;
}

bool crossesHere(CoverTracer& tracer, FigureTexts texts, int32_t slot, uint16_t held, int32_t x,
                 int32_t y) {
    if (!isStraight(tracer.tracedKind) || held >= texts.size()) {
        return false;
    }
    const CrossingShape* other = decodedShape(tracer, texts, held);
    if (!other || !isStraight(other->kind)) {
        return false;
    }
    const CrossingShape* traced = decodedShape(tracer, texts, slot);
    return traced && segmentsCrossNear(*traced, *other, x, y);
}

void noteContact(CoverTracer& tracer, RunState& run, FigureTexts texts, int32_t slot, uint16_t held,
                 int32_t x, int32_t y) {
    if (crossesHere(tracer, texts, slot, held, x, y)) {
        // A crossing keeps the slot of the figure traced first, only marked as a key point.
        // The cut relies on it: a line traced after the cutting line meets the cutting line's
        // path only at such a mark, which names the cutting line itself, so the cut finds that
        // line only by an outline cell of its own on the path (the second figure's slot is
        // written only where two outlines cross diagonally without sharing a cell).
        writeCell(tracer, x, y, held | CoverKeyPoint);
        run.midpointAllowed = false;
    }
    if (run.contactGap < 0) {
        run.firstContact = {x, y};
    }
    run.contactCountdown = 0;
    run.contactGap = 20;
}

void advanceContactRun(CoverTracer& tracer, RunState& run, int32_t x, int32_t y) {
    const int16_t read = run.contactCountdown;
    run.contactCountdown = countDown(read);
    if (read == 0) {
        run.latestContact = {x, y};
    } else if (read == -19) {
        if (run.midpointAllowed) {
            const int32_t mx = (run.firstContact.x + run.latestContact.x) / 2;
            const int32_t my = (run.firstContact.y + run.latestContact.y) / 2;
            if (tracer.map->insideSheet(mx, my)) {
                writeCell(tracer, mx, my, tracer.map->read(mx, my) | CoverKeyPoint);
            }
        }
        run.midpointAllowed = true;
    }
    run.contactGap = countDown(run.contactGap);
    run.lastX = x;
    run.lastY = y;
}

void plotOne(CoverTracer& tracer, CoverMap& map, RunState& run, FigureTexts texts, int32_t slot,
             Point p) {
    if (!map.insideSheet(p.x, p.y)) {
        return;
    }
    ++run.paintedCells;
    uint16_t& cell = map.cell(p.x, p.y);
    const uint16_t held = cell;
    if (held == CoverEmpty) {
        cell = emptyCellEntry(map, run, slot, p.x, p.y);
        tracer.emptiedCells.push(p);
    } else if ((held & (CoverEmptyBit | CoverKeyPoint)) == 0 && (held & CoverSlotBits) != slot) {
        noteContact(tracer, run, texts, slot, held, p.x, p.y);
    }
    advanceContactRun(tracer, run, p.x, p.y);
}

} // namespace

void startTracing(CoverTracer& tracer, CoverMap& map, int32_t sheetWidth, int32_t sheetHeight) {
    clearCoverMap(map, sheetWidth, sheetHeight);
    tracer.map = &map;
    tracer.contactCountdown = INT16_MIN;
    tracer.contactGap = INT16_MIN;
    tracer.firstContact = {};
    tracer.latestContact = {};
    tracer.midpointAllowed = true;
    tracer.emptiedCells.clear();
    tracer.changedCells.clear();
    tracer.checkpoints.clear();
    if (++tracer.rebuild == 0) { // after 2^32 rebuilds: no shape may look current
        std::ranges::fill(tracer.shapes, CoverTracer::Shape{});
        tracer.rebuild = 1;
    }
}

void checkpointTracing(CoverTracer& tracer) {
    tracer.checkpoints.push_back({tracer.emptiedCells.mark(), tracer.changedCells.size(),
                                  tracer.contactCountdown, tracer.contactGap, tracer.firstContact,
                                  tracer.latestContact});
}

void rewindTracing(CoverTracer& tracer, size_t figure) {
    if (figure >= tracer.checkpoints.size()) {
        return;
    }
    const CoverTracer::Checkpoint back = tracer.checkpoints[figure];
    CoverMap& map = *tracer.map;
    // Later writes first, so that a cell written twice gets its earliest value back; a cell
    // that was empty before the figure is empty again whatever came after.
    for (size_t i = tracer.changedCells.size(); i-- > back.changed;) {
        const CoverTracer::ChangedCell& changed = tracer.changedCells[i];
        map.cell(changed.x, changed.y) = changed.before;
    }
    tracer.emptiedCells.forEachFrom(back.emptied,
                                    [&](Point cell) { map.cell(cell.x, cell.y) = CoverEmpty; });
    tracer.changedCells.resize(back.changed);
    tracer.emptiedCells.truncate(back.emptied);
    tracer.checkpoints.resize(figure);
    tracer.contactCountdown = back.contactCountdown;
    tracer.contactGap = back.contactGap;
    tracer.firstContact = back.firstContact;
    tracer.latestContact = back.latestContact;
}

void writeCell(CoverTracer& tracer, int32_t x, int32_t y, uint16_t value) {
    CoverMap& map = *tracer.map;
    if (!map.insideSheet(x, y) || map.read(x, y) == value) {
        return;
    }
    uint16_t& cell = map.cell(x, y);
    if (cell == CoverEmpty) {
        tracer.emptiedCells.push({x, y});
    } else {
        tracer.changedCells.push_back({uint16_t(x), uint16_t(y), cell});
    }
    cell = value;
}

CrossingShape crossingShapeOf(std::string_view text) {
    if (!mayBeStraight(text)) {
        return {};
    }
    Figure f;
    f.x3 = f.y3 = f.x4 = f.y4 = 0; // what the decoding leaves alone reads as 0
    decodeFigure(text, f);
    return shapeOf(f);
}

CrossingShape crossingShapeOf(const Figure& decoded, std::string_view text) {
    if (decoded.kind == KindLine) {
        return shapeOf(decoded);
    }
    return decoded.kind == KindLwPolyline ? crossingShapeOf(text) : CrossingShape{};
}

bool crossingTest(FigureTexts texts, int32_t tracedSlot, int32_t otherSlot, int32_t x, int32_t y) {
    const auto count = int32_t(texts.size());
    if (tracedSlot < 0 || otherSlot < 0 || tracedSlot >= count || otherSlot >= count) {
        return false;
    }
    Figure a, b;
    decodeFigure(texts[size_t(tracedSlot)], a);
    decodeFigure(texts[size_t(otherSlot)], b);
    return segmentsCrossNear(shapeOf(a), shapeOf(b), x, y);
}

void plotCell(CoverTracer& tracer, FigureTexts texts, int32_t slot, int32_t x, int32_t y) {
    const Point p{x, y};
    plotCells(tracer, texts, slot, {&p, 1});
}

void plotCells(CoverTracer& tracer, FigureTexts texts, int32_t slot, std::span<const Point> cells) {
    CoverMap& map = *tracer.map;
    RunState run = loadRun(tracer);
    for (size_t i = 0; i < cells.size(); ++i) {
        plotOne(tracer, map, run, texts, slot, cells[i]);
    }
    storeRun(tracer, run);
}

} // namespace plandrax
