// Outlines, arrow heads and fills of lines, boxes, wave lines, circles and arcs.
#pragma once

#include "model/figure.h"
#include "platform/surface.h"

#include <array>
#include <cstddef>

namespace plandrax {

// The shaft an arrow head points along: its head sits at `tip`.
struct ArrowShaft {
    Point tail;
    Point tip;
};

// At most two shafts, without allocating: the painter asks for them on every paint.
struct ArrowShafts {
    std::array<ArrowShaft, 2> items{};
    size_t count = 0;

    void add(ArrowShaft shaft) { items[count++] = shaft; }
    const ArrowShaft* begin() const { return items.data(); }
    const ArrowShaft* end() const { return items.data() + count; }
};

// The shafts of the arrow heads of a LINE or ARC, as its flags ask for them; none for other
// kinds.
ArrowShafts arrowShaftsOf(const Figure& figure);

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
// The area that the outline, fill and arrow heads of a line, box, wave line, circle or arc can
// touch, its pen's width included; nothing for texts, dimensions and other kinds.
std::optional<SheetArea> shapeReach(const Figure& f);

void strokeShape(Surface& surface, const Figure& figure, int32_t arrowPercent);

// Fills the inside of a LWPOLYLINE, CIRCLE or ARC (closed by its chord) with the brush.
void fillShape(Surface& surface, const Figure& figure, const Brush& brush);

} // namespace plandrax
