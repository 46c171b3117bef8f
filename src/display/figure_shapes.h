// Outlines, arrow heads and fills of lines, boxes, wave lines, circles and arcs.
#pragma once

#include "model/figure.h"
#include "platform/surface.h"

namespace plandrax {

// An arrow head at `tip` for a shaft from `tail`, as two barbs; nothing for a zero shaft.
void drawArrowHead(Surface& surface, Point tail, Point tip, int32_t percent);

// The box of an ARC's ellipse and the rays through its start and end angles.
struct ArcFrame {
    Point a;
    Point b;
    Point startRay;
    Point endRay;
};
ArcFrame arcFrameOf(const Figure& arc);

// The point of an ARC at polar angle `angle` (on the ellipse, by its parameter angle).
Point arcPointAt(const Figure& arc, double angle);

// The outline of a LINE, LWPOLYLINE, SPLINE, CIRCLE or ARC with its arrow heads; other kinds
// draw nothing.
void strokeShape(Surface& surface, const Figure& figure, int32_t arrowPercent);

// Fills the inside of a LWPOLYLINE, CIRCLE or ARC (closed by its chord) with the brush.
void fillShape(Surface& surface, const Figure& figure, const Brush& brush);

} // namespace plandrax
