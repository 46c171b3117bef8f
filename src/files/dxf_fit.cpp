// The DXF fit: extents of every figure, the scale ladder, placement, scaling and dropping.
#include "files/dxf_fit.h"

#include "files/dxf_chain.h"
#include "files/dxf_extents.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plandrax {
namespace {

// The map from full size to the sheet: (x − originX) / scale, truncated like the ladder's fit.
struct Placement {
    int64_t originX = 0;
    int64_t originY = 0;
    int32_t scale = 1;
    bool fitted = false; // figures that degenerate are dropped only by a fit

    int32_t x(int64_t v) const { return static_cast<int32_t>((v - originX) / scale); }
    int32_t y(int64_t v) const { return static_cast<int32_t>((v - originY) / scale); }
};

// An extent in whole sheet units, held to a range far beyond any drawing and well inside 64
// bits: an exploded block scaled many times over can reach any double.
int64_t wholeUnits(double v) {
    constexpr double limit = 0x1p52;
    return v == v ? static_cast<int64_t>(std::clamp(v, -limit, limit)) : 0;
}

Placement placement(const DxfExtents& e, const DxfLimits& limits, bool limitsGiven, int32_t sw,
                    int32_t sh) {
    if (e.empty()) {
        return {};
    }
    const int64_t xmin = wholeUnits(std::floor(e.xmin));
    const int64_t ymin = wholeUnits(std::floor(e.ymin));
    const int64_t w = wholeUnits(std::ceil(e.xmax)) - xmin;
    const int64_t h = wholeUnits(std::ceil(e.ymax)) - ymin;
    if (limitsGiven && dxfNeedsFit(limits, sw, sh)) {
        return {xmin, ymin, dxfFitScale(w / 10, h / 10, sw, sh), true};
    }
    if (e.xmin >= 0 && e.ymin >= 0 && e.xmax <= sw && e.ymax <= sh) {
        return {};
    }
    const int32_t s = w <= sw && h <= sh ? 1 : dxfFitScale(w / 10, h / 10, sw, sh);
    return {xmin - (int64_t{sw} * s - w) / 2, ymin - (int64_t{sh} * s - h) / 2, s, true};
}

void placeFigure(Figure& f, const Placement& p) {
    for (int32_t* x : {&f.x1, &f.x2, &f.x3, &f.x4}) {
        *x = p.x(*x);
    }
    for (int32_t* y : {&f.y1, &f.y2, &f.y3, &f.y4}) {
        *y = p.y(*y);
    }
    f.size /= p.scale;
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

// A chain's segments on the sheet; false when every one of them vanished.
bool placeChain(const DxfShape& shape, const Placement& p, DxfFitResult& out) {
    const std::vector<DxfPoint> kept = thinnedChain(shape.chain, p.scale * DxfChainTolerance);
    bool any = false;
    for (size_t i = 1; i < kept.size(); ++i) {
        Figure f = shape.figure;
        f.x1 = p.x(sheetUnits(kept[i - 1].x));
        f.y1 = p.y(sheetUnits(kept[i - 1].y));
        f.x2 = p.x(sheetUnits(kept[i].x));
        f.y2 = p.y(sheetUnits(kept[i].y));
        if (f.x1 != f.x2 || f.y1 != f.y2) {
            out.figures.push_back(std::move(f));
            out.groups.push_back(shape.group);
            any = true;
        }
    }
    return any;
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

DxfFitResult fitDxfShapes(const std::vector<DxfShape>& shapes, const DxfLimits& limits,
                          bool limitsGiven, int32_t sheetWidth, int32_t sheetHeight) {
    const Placement p = placement(dxfExtents(shapes), limits, limitsGiven, sheetWidth, sheetHeight);
    DxfFitResult out;
    out.scaleDenominator = p.scale;
    out.figures.reserve(shapes.size());
    out.groups.reserve(shapes.size());
    for (const DxfShape& shape : shapes) {
        if (!shape.chain.empty()) {
            out.dropped += placeChain(shape, p, out) || !p.fitted ? 0 : 1;
            continue;
        }
        Figure f = shape.figure;
        placeFigure(f, p);
        if (p.fitted && degenerated(f)) {
            ++out.dropped;
            continue;
        }
        out.figures.push_back(std::move(f));
        out.groups.push_back(shape.group);
    }
    return out;
}

} // namespace plandrax
