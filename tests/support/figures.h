// Figures for tests and benchmarks: plain ones by their points, figures of every kind as a
// drawing holds them, and the random outlines of the mixed drawings.
#pragma once

#include "model/document.h"
#include "model/figure.h"
#include "model/figure_codec.h"
#include "platform/point.h"
#include "tests/support/test_random.h"

#include <numbers>

namespace plandrax {

// A solid hairline from (x1, y1) to (x2, y2).
inline Figure lineFigure(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Figure f;
    f.kind = KindLine;
    f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2;
    return f;
}

// A box with its corners counter-clockwise from the bottom left.
inline Figure boxFigure(int32_t left, int32_t bottom, int32_t right, int32_t top) {
    Figure f;
    f.kind = KindLwPolyline;
    f.x1 = f.x4 = left;
    f.y1 = f.y2 = bottom;
    f.x2 = f.x3 = right;
    f.y3 = f.y4 = top;
    return f;
}

// A figure of `kind` (1..7) placed by `i`, with typical attributes.
inline Figure sampleFigure(FigureKind kind, int32_t i) {
    Figure f;
    f.kind = kind;
    f.x1 = 100 + (i * 37) % 2500;
    f.y1 = 100 + (i * 53) % 1800;
    f.x2 = f.x1 + 200;
    f.y2 = kind == KindArc ? f.y1 + 100 : f.y1 + 150;
    f.x3 = f.x2;
    f.y3 = f.y2 + 100;
    f.x4 = f.x1;
    f.y4 = f.y3;
    f.lineWidth = 3;
    f.lineType = kind == KindText ? 8 : 1 + i % 5;
    f.size = kind == KindText ? 32 : 100;
    f.angle1 = kind == KindArc ? std::numbers::pi / 2 : 0.0;
    f.angle2 = kind == KindArc ? std::numbers::pi : 1.0;
    f.pattern = kind == KindText ? 1 : 0;
    f.flags = kind == KindText ? 100 : i % 4;
    f.text = kind == KindText ? "\x90\x7d\x96\xca\x82\xcc\x95\xb6\x8e\x9a" : "#"; // 図面の文字
    return f;
}

// Stores `count` loose figures of the seven kinds in turn (`sampleFigure` of the slot) in the
// drawing's first slots, as the benchmarks' mixed drawings hold them.
inline void storeSampleFigures(CPlandraxDoc& doc, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        Figure f = sampleFigure(FigureKind(1 + i % 7), i);
        doc.drawing.figureTexts[size_t(i)] = encodeFigure(f, false);
        doc.drawing.slotGroup[size_t(i)] = 0;
    }
    doc.drawing.figureCount = count;
}

// Where the random outlines of a mixed drawing lie: the first point in `from`..`to`, the
// second within `reach` of it, on the same row once in `rowOneIn`, the third and fourth within
// 300 of the first.
struct OutlineSpread {
    Point from, to;
    int32_t reach;
    int32_t rowOneIn;
};

// Gives `f` random points, drawn from `random` in a fixed order.
inline void randomOutline(Figure& f, TestRandom& random, const OutlineSpread& spread) {
    f.x1 = random.next(spread.from.x, spread.to.x), f.y1 = random.next(spread.from.y, spread.to.y);
    const int32_t w = random.next(-spread.reach, spread.reach);
    const int32_t h = random.next(-spread.reach, spread.reach);
    const bool onRow = random.next(0, spread.rowOneIn - 1) == 0; // often collinear
    f.x2 = f.x1 + w, f.y2 = onRow ? f.y1 : f.y1 + h;
    f.x3 = f.x1 + random.next(-300, 300), f.y3 = f.y1 + random.next(-300, 300);
    f.x4 = f.x1 + random.next(-300, 300), f.y4 = f.y1 + random.next(-300, 300);
}

} // namespace plandrax
