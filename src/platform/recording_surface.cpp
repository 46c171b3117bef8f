// A surface that records every drawing call, so tests can check exact geometry.
#include "platform/recording_surface.h"

#include <utility>

namespace plandrax {

// Turns drawing calls into DrawCall entries at the end of `calls`; nothing is rasterised. The
// drawing methods go through record(), which copies in the pen, brush and mix mode last set, so a
// later setPen() leaves earlier entries unchanged. Points are stored as passed, since a mapping is
// only noted and never applied to them. callsOf() returns copies, which stay valid while more is
// drawn.
std::vector<DrawCall> RecordingSurface::callsOf(DrawOp op) const {
    std::vector<DrawCall> found;
    for (const DrawCall& call : calls) {
        if (call.op == op) {
            found.push_back(call);
        }
    }
    return found;
}

void RecordingSurface::setScreenMapping(int32_t zoom, int32_t originX, int32_t originY) {
    mappedZoom = zoom;
    mappedOriginX = originX;
    mappedOriginY = originY;
}

void RecordingSurface::polyline(std::span<const Point> points) {
    record(DrawOp::Polyline, {points.begin(), points.end()});
}

void RecordingSurface::bezier(Point p1, Point c1, Point c2, Point p2) {
    record(DrawOp::Bezier, {p1, c1, c2, p2});
}

void RecordingSurface::arc(Point a, Point b, Point startRay, Point endRay) {
    record(DrawOp::Arc, {a, b, startRay, endRay});
}

void RecordingSurface::fillPolygon(std::span<const Point> points) {
    record(DrawOp::FillPolygon, {points.begin(), points.end()});
}

void RecordingSurface::fillChord(Point a, Point b, Point startRay, Point endRay) {
    record(DrawOp::FillChord, {a, b, startRay, endRay});
}

void RecordingSurface::fillRect(Point a, Point b, Rgb colour) {
    // The entry also keeps the current brush, but the fill's own colour is the one in `colour`.
    record(DrawOp::FillRect, {a, b}).colour = colour;
}

void RecordingSurface::text(Point reference, std::string_view text,
                            std::span<const int32_t> advances, const TextStyle& style) {
    // The reference points into `calls`, so it must be filled in before anything else is recorded:
    // another append may move the entries.
    DrawCall& call = record(DrawOp::Text, {reference});
    call.text = text;
    call.advances.assign(advances.begin(), advances.end());
    call.style = style;
}

// The pixels are dropped; only the three corners can be checked afterwards.
void RecordingSurface::image(const RasterImage&, Point topLeft, Point topRight, Point bottomLeft) {
    record(DrawOp::Image, {topLeft, topRight, bottomLeft});
}

DrawCall& RecordingSurface::record(DrawOp op, std::vector<Point> points) {
    DrawCall& call = calls.emplace_back();
    call.op = op;
    call.points = std::move(points);
    call.pen = pen_;
    call.brush = brush_;
    call.mix = mix_;
    return call;
}

} // namespace plandrax
