// A surface that records every drawing call, so tests can check exact geometry.
#pragma once

#include "platform/surface.h"

#include <vector>

namespace plandrax {

enum class DrawOp {
    Line,
    Polyline,
    Rectangle,
    Bezier,
    Arc,
    FillPolygon,
    FillEllipse,
    FillChord,
    FillRect,
    Text,
    Image,
};

// One call with the pen, brush and mix mode in effect when it was made.
struct DrawCall {
    DrawOp op = DrawOp::Line;
    std::vector<Point> points;
    Pen pen;
    Brush brush;
    MixMode mix = MixMode::Copy;
    Rgb colour;                    // FillRect
    std::string text;              // Text
    std::vector<int32_t> advances; // Text
    TextStyle style;               // Text
};

class RecordingSurface : public Surface {
public:
    RecordingSurface(int32_t width = 1000, int32_t height = 700, bool printer = false)
        : width_(width), height_(height), printer_(printer) {}

    std::vector<DrawCall> calls;
    // The last mapping set: zoom 0 means the printer mapping.
    int32_t mappedZoom = -1;
    int32_t mappedOriginX = 0;
    int32_t mappedOriginY = 0;
    // What shownSheet() answers: nothing unless a test sets it.
    std::optional<SheetArea> shown;

    // The recorded calls of one kind, in order.
    std::vector<DrawCall> callsOf(DrawOp op) const;

    bool isPrinter() const override { return printer_; }
    int32_t clientWidth() const override { return width_; }
    int32_t clientHeight() const override { return height_; }
    void setScreenMapping(int32_t zoom, int32_t originX, int32_t originY) override;
    void setPrinterMapping() override { mappedZoom = 0; }
    std::optional<SheetArea> shownSheet() const override { return shown; }
    void setPen(const Pen& pen) override { pen_ = pen; }
    void setBrush(const Brush& brush) override { brush_ = brush; }
    void setMixMode(MixMode mode) override { mix_ = mode; }
    MixMode mixMode() const override { return mix_; }
    void line(Point a, Point b) override { record(DrawOp::Line, {a, b}); }
    void polyline(std::span<const Point> points) override;
    void rectangle(Point a, Point b) override { record(DrawOp::Rectangle, {a, b}); }
    void bezier(Point p1, Point c1, Point c2, Point p2) override;
    void arc(Point a, Point b, Point startRay, Point endRay) override;
    void fillPolygon(std::span<const Point> points) override;
    void fillEllipse(Point a, Point b) override { record(DrawOp::FillEllipse, {a, b}); }
    void fillChord(Point a, Point b, Point startRay, Point endRay) override;
    void fillRect(Point a, Point b, Rgb colour) override;
    void text(Point reference, std::string_view text, std::span<const int32_t> advances,
              const TextStyle& style) override;
    void image(const RasterImage& image, Point topLeft, Point topRight, Point bottomLeft) override;

private:
    int32_t width_;
    int32_t height_;
    bool printer_;
    Pen pen_;
    Brush brush_;
    MixMode mix_ = MixMode::Copy;

    DrawCall& record(DrawOp op, std::vector<Point> points);
};

} // namespace plandrax
