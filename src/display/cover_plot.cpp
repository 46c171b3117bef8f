// The coverage map: clearing, the cell step with its crossing and contact-run rules.
#include "display/line_geometry.h"
#include "model/cover_map.h"
#include "model/figure_codec.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace plandrax {

namespace {

constexpr int32_t stripCount = (CoverMapSide + CoverMap::stripWidth - 1) / CoverMap::stripWidth;
constexpr size_t stripCells = size_t(CoverMap::stripWidth) * CoverMap::stripRows;
constexpr size_t cellCount = stripCount * stripCells;
static_assert(CoverMap::stripRows >= CoverMapSide && stripCells * sizeof(uint16_t) % 64 == 0);

bool isStraight(int32_t kind) {
    return kind == KindLine || kind == KindLwPolyline;
}

struct Segments {
    std::array<std::array<Point, 2>, 4> sides;
    int32_t count = 0;
};

Segments segmentsOf(const CoverMap::Shape& f) {
    const auto& [p1, p2, p3, p4] = f.points;
    if (f.kind == KindLine) {
        return {{{{p1, p2}}}, 1};
    }
    return {{{{p1, p2}, {p2, p3}, {p3, p4}, {p4, p1}}}, 4};
}

CoverMap::Shape shapeOf(const Figure& f) {
    return {0, f.kind, {{{f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4}}}};
}

// The figure whose P1 and P2 are the shape's first two points, for intersectLines.
Figure firstSideOf(const CoverMap::Shape& shape) {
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

RunState loadRun(const CoverMap& map) {
    return {map.paintedCells, map.lastX,        map.lastY,         map.contactCountdown,
            map.contactGap,   map.firstContact, map.latestContact, map.midpointAllowed};
}

void storeRun(CoverMap& map, const RunState& run) {
    map.paintedCells = run.paintedCells;
    map.lastX = run.lastX;
    map.lastY = run.lastY;
    map.contactCountdown = run.contactCountdown;
    map.contactGap = run.contactGap;
    map.firstContact = run.firstContact;
    map.latestContact = run.latestContact;
    map.midpointAllowed = run.midpointAllowed;
}

// The entry of an empty cell: the slot, or a crossing key point when the step was diagonal
// and the two cells beside the diagonal hold the same outline or key point.
uint16_t emptyCellEntry(CoverMap& map, const RunState& run, int32_t slot, int32_t x, int32_t y) {
    const bool diagonal = run.lastX >= 0 && run.lastX != x && run.lastY != y;
    if (diagonal) {
        const uint16_t beside1 = map.cell(x, run.lastY);
        const uint16_t beside2 = map.cell(run.lastX, y);
        if (beside1 == beside2 && beside1 < 0x8000) {
            return uint16_t(slot + CoverKeyPoint);
        }
    }
    return uint16_t(slot);
}

// Whether two decoded figures have crossing segments within one cell of (x, y).
bool segmentsCrossNear(const CoverMap::Shape& a, const CoverMap::Shape& b, int32_t x, int32_t y) {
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

// The slot's shape, decoded at its first contact in this rebuild; null for no figure.
const CoverMap::Shape* decodedShape(CoverMap& map, FigureTexts texts, int32_t slot) {
    if (slot < 0 || slot >= int32_t(texts.size())) {
        return nullptr;
    }
    if (map.shapes.size() < texts.size()) {
        map.shapes.resize(texts.size());
    }
    CoverMap::Shape& shape = map.shapes[size_t(slot)];
    if (shape.rebuild != map.rebuild) {
        const std::string_view text = texts[size_t(slot)];
        Figure& f = map.scratch;
        f.x3 = f.y3 = f.x4 = f.y4 = 0; // what the decoding leaves alone reads as 0
        f.kind = KindNone;
        if (mayBeStraight(text)) {
            decodeFigure(text, f);
        }
        shape = shapeOf(f);
        shape.rebuild = map.rebuild;
    }
    return &shape;
}

bool crossesHere(CoverMap& map, FigureTexts texts, int32_t slot, uint16_t held, int32_t x,
                 int32_t y) {
    if (!isStraight(map.tracedKind) || held >= texts.size()) {
        return false;
    }
    const CoverMap::Shape* other = decodedShape(map, texts, held);
    if (!other || !isStraight(other->kind)) {
        return false;
    }
    const CoverMap::Shape* traced = decodedShape(map, texts, slot);
    return traced && segmentsCrossNear(*traced, *other, x, y);
}

void noteContact(CoverMap& map, RunState& run, FigureTexts texts, int32_t slot, uint16_t held,
                 int32_t x, int32_t y) {
    if (crossesHere(map, texts, slot, held, x, y)) {
        map.cell(x, y) |= CoverKeyPoint;
        run.midpointAllowed = false;
    }
    if (run.contactGap < 0) {
        run.firstContact = {x, y};
    }
    run.contactCountdown = 0;
    run.contactGap = 20;
}

void advanceContactRun(CoverMap& map, RunState& run, int32_t x, int32_t y) {
    const int16_t read = run.contactCountdown;
    run.contactCountdown = countDown(read);
    if (read == 0) {
        run.latestContact = {x, y};
    } else if (read == -19) {
        if (run.midpointAllowed) {
            const int32_t mx = (run.firstContact.x + run.latestContact.x) / 2;
            const int32_t my = (run.firstContact.y + run.latestContact.y) / 2;
            if (map.insideSheet(mx, my)) {
                map.cell(mx, my) |= CoverKeyPoint;
            }
        }
        run.midpointAllowed = true;
    }
    run.contactGap = countDown(run.contactGap);
    run.lastX = x;
    run.lastY = y;
}

void plotOne(CoverMap& map, RunState& run, FigureTexts texts, int32_t slot, Point p) {
    if (!map.insideSheet(p.x, p.y)) {
        return;
    }
    ++run.paintedCells;
    uint16_t& cell = map.cell(p.x, p.y);
    if (cell == CoverEmpty) {
        cell = emptyCellEntry(map, run, slot, p.x, p.y);
    } else if ((cell & 0xC000) == 0 && (cell & CoverSlotBits) != slot) {
        noteContact(map, run, texts, slot, cell, p.x, p.y);
    }
    advanceContactRun(map, run, p.x, p.y);
}

// The cell at p, or the nearest cell of the map for a point beyond it: an address that is
// always valid to prefetch. (A helper that prefetched itself would count as free of side
// effects, and GCC would drop its calls.)
const uint16_t* cellNear(CoverMap& map, Point p) {
    return &map.cell(std::clamp(p.x, 0, CoverMapSide - 1), std::clamp(p.y, 0, CoverMapSide - 1));
}

// Large pages: a trace steps across strips 47552 bytes apart, which with small pages costs
// a translation miss at every few cells.
constexpr size_t largePage = size_t(2) << 20;
constexpr size_t cellBytes = (cellCount * sizeof(uint16_t) + largePage - 1) / largePage * largePage;

uint16_t* allocateCells() {
    void* memory = std::aligned_alloc(largePage, cellBytes);
    if (!memory) {
        throw std::bad_alloc();
    }
    ::madvise(memory, cellBytes, MADV_HUGEPAGE);
    // Every cell starts empty, so that cells outside any sheet never read as figures.
    std::memset(memory, 0xFF, cellBytes);
    return static_cast<uint16_t*>(memory);
}

} // namespace

void CoverMap::FreeCells::operator()(uint16_t* cells) const {
    std::free(cells);
}

uint16_t CoverMap::at(int32_t x, int32_t y) const {
    if (!cells || x < 0 || y < 0 || x >= CoverMapSide || y >= CoverMapSide) {
        return CoverEmpty;
    }
    return cells[cellIndex(x, y)];
}

void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight) {
    if (!map.cells) {
        map.cells.reset(allocateCells());
    }
    map.sheetWidth = std::clamp(sheetWidth, 0, CoverMapSide);
    map.sheetHeight = std::clamp(sheetHeight, 0, CoverMapSide);
    const int32_t width = std::max(map.sheetWidth, map.clearedWidth_);
    const int32_t height = std::max(map.sheetHeight, map.clearedHeight_);
    // Whole strips: their cells beyond the sheet are empty already or stale from a larger one.
    const size_t rowBytes = CoverMap::stripWidth * sizeof(uint16_t);
    for (int32_t x = 0; x < width; x += CoverMap::stripWidth) {
        std::memset(&map.cell(x, 0), 0xFF, size_t(height) * rowBytes); // 0xFFFF cells
    }
    map.clearedWidth_ = map.sheetWidth;
    map.clearedHeight_ = map.sheetHeight;
    if (map.insideSheet(0, 0)) {
        map.cell(0, 0) = CoverKeyPoint;
    }
    map.contactCountdown = INT16_MIN;
    map.contactGap = INT16_MIN;
    map.firstContact = {};
    map.latestContact = {};
    map.midpointAllowed = true;
    if (++map.rebuild == 0) { // after 2^32 rebuilds: no shape may look current
        std::ranges::fill(map.shapes, CoverMap::Shape{});
        map.rebuild = 1;
    }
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

void plotCell(CoverMap& map, FigureTexts texts, int32_t slot, int32_t x, int32_t y) {
    const Point p{x, y};
    plotCells(map, texts, slot, {&p, 1});
}

void plotCells(CoverMap& map, FigureTexts texts, int32_t slot, std::span<const Point> cells) {
    // The cells of a trace lie in different cache lines; fetching them this many cells
    // ahead lets the misses overlap.
    constexpr size_t ahead = 32;
    for (size_t i = 0; i < std::min(ahead, cells.size()); ++i) {
        __builtin_prefetch(cellNear(map, cells[i]), 1);
    }
    RunState run = loadRun(map);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i + ahead < cells.size()) {
            __builtin_prefetch(cellNear(map, cells[i + ahead]), 1);
        }
        plotOne(map, run, texts, slot, cells[i]);
    }
    storeRun(map, run);
}

} // namespace plandrax
