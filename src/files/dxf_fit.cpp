// The DXF fit: the scale ladder, moving to the sheet origin, scaling and dropping tiny figures.
#include "files/dxf_fit.h"

#include "files/dxf_entity.h"
#include "model/document.h"
#include "model/figure_codec.h"

#include <algorithm>
#include <array>
#include <vector>

namespace plandrax {
namespace {

struct Extents {
    int64_t xmin = 999999, xmax = -999999;
    int64_t ymin = 999999, ymax = -999999;
};

// The extents of point 1 over every figure. An empty text (an entity too long to keep that the
// decoder does not know) has no point.
Extents pointOneExtents(std::span<const std::string> texts, std::span<const Figure> figures) {
    Extents e;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) {
            continue;
        }
        const Figure& f = figures[i];
        e.xmin = std::min<int64_t>(e.xmin, f.x1);
        e.xmax = std::max<int64_t>(e.xmax, f.x1);
        e.ymin = std::min<int64_t>(e.ymin, f.y1);
        e.ymax = std::max<int64_t>(e.ymax, f.y1);
    }
    return e;
}

int32_t scaled(int32_t v, int64_t origin, int32_t s) {
    return static_cast<int32_t>((int64_t{v} - origin) / s);
}

void scaleFigure(Figure& f, const Extents& e, int32_t s) {
    for (int32_t* x : {&f.x1, &f.x2, &f.x3, &f.x4}) {
        *x = scaled(*x, e.xmin, s);
    }
    for (int32_t* y : {&f.y1, &f.y2, &f.y3, &f.y4}) {
        *y = scaled(*y, e.ymin, s);
    }
    f.size /= s;
}

bool degenerated(const Figure& f) {
    switch (f.kind) {
    case KindLine:
    case KindDimension:
        return f.x1 == f.x2 && f.y1 == f.y2;
    case KindCircle:
        return f.size == 0;
    case KindArc:
        return f.x2 == f.x1 || f.y2 == f.y1;
    case KindLwPolyline:
        return f.x1 == f.x3 && f.y1 == f.y3;
    default:
        return false;
    }
}

} // namespace

bool dxfNeedsFit(const DxfLimits& limits, int32_t sheetWidth, int32_t sheetHeight) {
    return !(int64_t{limits.ltscale} * limits.limmaxX <= sheetWidth / 10 &&
             int64_t{limits.ltscale} * limits.limmaxY < sheetHeight / 10);
}

int32_t dxfFitScale(int64_t w, int64_t h, int32_t sheetWidth, int32_t sheetHeight) {
    // Each rung: the scale, the divisor of the extents and whether the sheet is compared in
    // millimetres (the first two rungs) or in sheet units.
    struct Rung {
        int32_t scale;
        int32_t divisor;
        bool millimetres;
    };
    static constexpr std::array<Rung, 8> ladder{{{2, 2, true},
                                                 {5, 5, true},
                                                 {10, 1, false},
                                                 {50, 5, false},
                                                 {100, 10, false},
                                                 {125, 13, false},
                                                 {200, 20, false},
                                                 {500, 50, false}}};
    for (const Rung& r : ladder) {
        const int32_t sw = r.millimetres ? sheetWidth / 10 : sheetWidth;
        const int32_t sh = r.millimetres ? sheetHeight / 10 : sheetHeight;
        if (w / r.divisor <= sw && h / r.divisor < sh) {
            return r.scale;
        }
    }
    return 1000;
}

DxfFitResult fitDxfTexts(std::span<std::string> texts, const DxfLimits& limits, int32_t sheetWidth,
                         int32_t sheetHeight) {
    DxfFitResult result;
    result.kept = static_cast<int32_t>(texts.size());
    if (!dxfNeedsFit(limits, sheetWidth, sheetHeight)) {
        return result;
    }
    // Each figure is decoded once, for the extents and for the scaling.
    std::vector<Figure> figures(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        decodeDxfEntity(texts[i], figures[i]);
    }
    const Extents e = pointOneExtents(texts, figures);
    const int32_t s =
        dxfFitScale((e.xmax - e.xmin) / 10, (e.ymax - e.ymin) / 10, sheetWidth, sheetHeight);
    result.scaleDenominator = s;
    result.kept = 0;
    for (Figure& f : figures) {
        scaleFigure(f, e, s);
        if (degenerated(f)) {
            ++result.dropped;
            continue;
        }
        texts[static_cast<size_t>(result.kept++)] = encodeFigure(f, false);
    }
    return result;
}

DxfFitResult fitDxf(CPlandraxDoc& doc, const DxfLimits& limits) {
    const std::span<std::string> texts(doc.drawing.figureTexts.data(),
                                       static_cast<size_t>(doc.drawing.figureCount));
    const DxfFitResult r = fitDxfTexts(texts, limits, doc.sheet.sheetWidth, doc.sheet.sheetHeight);
    doc.sheet.scaleDenominator = r.scaleDenominator;
    for (int32_t slot = r.kept; slot < doc.drawing.figureCount; ++slot) {
        doc.drawing.figureTexts[static_cast<size_t>(slot)].clear();
        doc.drawing.slotGroup[static_cast<size_t>(slot)] = -1;
    }
    doc.drawing.figureCount = r.kept;
    if (r.dropped > 0) {
        doc.host.tell("小さ過ぎて消えたアイテム " + std::to_string(r.dropped) + " 個");
    }
    return r;
}

} // namespace plandrax
