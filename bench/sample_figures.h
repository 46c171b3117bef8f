// Figures of every kind for the benchmarks, as a drawing would hold them.
#pragma once

#include "model/figure.h"

#include <numbers>

namespace plandrax {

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

} // namespace plandrax
