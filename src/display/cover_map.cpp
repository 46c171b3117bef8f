// The coverage map: clearing, the cell step with its crossing and contact-run rules.
#include "display/cover_map.h"

#include "display/line_geometry.h"
#include "model/figure_codec.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace plandrax {

namespace {

// Figures are traced cell by cell into a square grid whose entries hold a figure's slot, possibly
// marked as a key point. clearCoverMap must run first, as it allocates the cells and resets the
// contact state. plotCell then fills empty cells and treats a cell of another figure as a contact,
// which crossingTest checks for a real crossing. Contacts close together form a run kept in the
// map between calls, so cells must be plotted in path order.
constexpr size_t cellCount = size_t(CoverMapSide) * CoverMapSide;

bool isStraight(int32_t kind) {
    return kind == KindLine || kind == KindLwPolyline;
}

struct Segments {
    std::array<std::array<Point, 2>, 4> sides;
    int32_t count = 0;
};

Segments segmentsOf(const Figure& f) {
    const Point p1{f.x1, f.y1}, p2{f.x2, f.y2}, p3{f.x3, f.y3}, p4{f.x4, f.y4};
    if (f.kind == KindLine) {
        return {{{{p1, p2}}}, 1};
    }
    return {{{{p1, p2}, {p2, p3}, {p3, p4}, {p4, p1}}}, 4};
}

// Only the cell itself and its four direct neighbours pass: for (10, 20), a crossing at (11, 20)
// does and one at (11, 21) does not. The 64-bit differences keep far-off crossings from
// overflowing.
bool withinOneCell(Point i, int32_t x, int32_t y) {
    return std::llabs(int64_t(i.x) - x) + std::llabs(int64_t(i.y) - y) < 2;
}

// The lowest value stays put, so a long trace without contacts cannot wrap round to a positive
// count.
int16_t countDown(int16_t v) {
    return v == INT16_MIN ? v : int16_t(v - 1);
}

// The entry of an empty cell: the slot, or a crossing key point when the step was diagonal
// and the two cells beside the diagonal hold the same outline or key point.
uint16_t emptyCellEntry(CoverMap& map, int32_t slot, int32_t x, int32_t y) {
    // A negative lastX means there is no previous cell to step from. The diagonal test catches
    // outlines that pass between each other's cells without sharing one.
    const bool diagonal = map.lastX >= 0 && map.lastX != x && map.lastY != y;
    if (diagonal) {
        const uint16_t beside1 = map.cell(x, map.lastY);
        const uint16_t beside2 = map.cell(map.lastX, y);
        if (beside1 == beside2 && beside1 < 0x8000) {
            return uint16_t(slot + CoverKeyPoint);
        }
    }
    return uint16_t(slot);
}

void noteContact(CoverMap& map, FigureTexts texts, int32_t slot, uint16_t held, int32_t x,
                 int32_t y) {
    if (crossingTest(texts, slot, held, x, y)) {
        // The mark is added to the held entry, so the cell keeps the slot of the figure traced
        // first. The crossing then stands for this run, and its midpoint is not marked.
        map.cell(x, y) |= CoverKeyPoint;
        map.midpointAllowed = false;
    }
    // A negative gap means no run is open. The gap of 20 drops by one per painted cell, so a
    // contact at least 21 cells after the previous one starts a new run.
    if (map.contactGap < 0) {
        map.firstContact = {x, y};
    }
    map.contactCountdown = 0;
    map.contactGap = 20;
}

void advanceContactRun(CoverMap& map, int32_t x, int32_t y) {
    const int16_t read = map.contactCountdown;
    map.contactCountdown = countDown(read);
    // The contact cell itself reads 0 here, because noteContact has just reset the countdown. The
    // 19th cell after it without another contact reads -19 and closes the run.
    if (read == 0) {
        map.latestContact = {x, y};
    } else if (read == -19) {
        // A run without a proven crossing gets a key point halfway: contacts from (10, 10) to (20,
        // 14) mark (15, 12).
        if (map.midpointAllowed) {
            const int32_t mx = (map.firstContact.x + map.latestContact.x) / 2;
            const int32_t my = (map.firstContact.y + map.latestContact.y) / 2;
            if (map.insideSheet(mx, my)) {
                map.cell(mx, my) |= CoverKeyPoint;
            }
        }
        map.midpointAllowed = true;
    }
    map.contactGap = countDown(map.contactGap);
    map.lastX = x;
    map.lastY = y;
}

} // namespace

uint16_t CoverMap::at(int32_t x, int32_t y) const {
    // The bounds are those of the whole map, not of the sheet, so any coordinates may be asked,
    // even before the first clearing.
    if (!cells || x < 0 || y < 0 || x >= CoverMapSide || y >= CoverMapSide) {
        return CoverEmpty;
    }
    return cells[size_t(x) * CoverMapSide + size_t(y)];
}

void clearCoverMap(CoverMap& map, int32_t sheetWidth, int32_t sheetHeight) {
    if (!map.cells) {
        // Every cell starts empty, so that cells outside any sheet never read as figures.
        map.cells = std::make_unique_for_overwrite<uint16_t[]>(cellCount);
        std::fill_n(map.cells.get(), cellCount, CoverEmpty);
    }
    map.sheetWidth = std::clamp(sheetWidth, 0, CoverMapSide);
    map.sheetHeight = std::clamp(sheetHeight, 0, CoverMapSide);
    // The area covers both the last sheet and the new one, so a smaller sheet leaves no old
    // figures beyond its edge. Going from 800 by 600 to 300 by 700 clears 800 by 700, if the map
    // is that large.
    const int32_t width = std::max(map.sheetWidth, map.clearedWidth_);
    const int32_t height = std::max(map.sheetHeight, map.clearedHeight_);
    for (int32_t x = 0; x < width; ++x) {
        // Cells of one x lie next to each other in memory, so one fill clears a whole column.
        std::fill_n(&map.cell(x, 0), height, CoverEmpty);
    }
    map.clearedWidth_ = map.sheetWidth;
    map.clearedHeight_ = map.sheetHeight;
    if (map.insideSheet(0, 0)) {
        map.cell(0, 0) = CoverKeyPoint;
    }
    // The lowest value means that no contact is pending and no run is open.
    map.contactCountdown = INT16_MIN;
    map.contactGap = INT16_MIN;
    map.firstContact = {};
    map.latestContact = {};
    map.midpointAllowed = true;
}

bool crossingTest(FigureTexts texts, int32_t tracedSlot, int32_t otherSlot, int32_t x, int32_t y) {
    const auto count = int32_t(texts.size());
    // Slots index the texts directly, so one without a text counts as not crossing.
    if (tracedSlot < 0 || otherSlot < 0 || tracedSlot >= count || otherSlot >= count) {
        return false;
    }
    Figure a, b;
    if (!isStraight(decodeFigure(texts[tracedSlot], a)) ||
        !isStraight(decodeFigure(texts[otherSlot], b))) {
        return false;
    }
    const Segments sa = segmentsOf(a);
    const Segments sb = segmentsOf(b);
    // A polyline has four sides, the last leading back to its first point, so two of them give up
    // to 16 pairs. The first crossing near the cell settles the answer.
    for (int32_t i = 0; i < sa.count; ++i) {
        for (int32_t j = 0; j < sb.count; ++j) {
            const Point crossing = i == 0 && j == 0
                                       ? intersectLines(a, b)
                                       : lineIntersection(sa.sides[i][0], sa.sides[i][1],
                                                          sb.sides[j][0], sb.sides[j][1]);
            if (withinOneCell(crossing, x, y)) {
                return true;
            }
        }
    }
    return false;
}

void plotCell(CoverMap& map, FigureTexts texts, int32_t slot, int32_t x, int32_t y) {
    // Cells off the sheet neither count as painted nor advance the contact run, and the last
    // position stays where it was.
    if (!map.insideSheet(x, y)) {
        return;
    }
    ++map.paintedCells;
    uint16_t& cell = map.cell(x, y);
    if (cell == CoverEmpty) {
        cell = emptyCellEntry(map, slot, x, y);
    } else if ((cell & 0xC000) == 0 && (cell & CoverSlotBits) != slot) {
        noteContact(map, texts, slot, cell, x, y);
    }
    // This must follow the contact check, which still needs the previous position and resets the
    // countdown read here.
    advanceContactRun(map, x, y);
}

} // namespace plandrax
