// The drawing surface over a QPainter: a widget's back buffer, a QImage or a PDF printer.
#pragma once

#include "platform/cp932.h"
#include "platform/surface.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QBrush>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

class QPainter;
class QPainterPath;
class QRawFont;

namespace plandrax {

// The glyph font of a CP932 face whose ascent plus descent is `cellHeight` pixels; the
// display's font resolution provides it.
using GlyphFonts = const QRawFont& (*)(std::string_view cp932Face, int cellHeight);

class PainterSurface : public Surface {
public:
    // A screen surface (widget back buffer or image) of width x height pixels.
    PainterSurface(QPainter& painter, int32_t width, int32_t height, GlyphFonts fonts);
    // A printer surface; `dotsPerInch` is the device resolution of the painter's page.
    static PainterSurface printer(QPainter& painter, int32_t width, int32_t height,
                                  double dotsPerInch, GlyphFonts fonts);

    // Makes the screen mapping use this many pixels per sheet unit instead of 100 / zoom
    // (an export at a given resolution).
    void setFixedScale(double pixelsPerUnit) { fixedScale_ = pixelsPerUnit; }
    // Draws in the rows top .. bottom - 1 of the device only, and shows only them.
    void showRows(int32_t top, int32_t bottom);

    bool isPrinter() const override { return printer_; }
    int32_t clientWidth() const override { return width_; }
    int32_t clientHeight() const override { return height_; }
    void setScreenMapping(int32_t zoom, int32_t originX, int32_t originY) override;
    void setPrinterMapping() override;
    std::optional<SheetArea> shownSheet() const override;
    void setPen(const Pen& pen) override;
    void setBrush(const Brush& brush) override;
    void setMixMode(MixMode mode) override { mix_ = mode; }
    MixMode mixMode() const override { return mix_; }
    void line(Point a, Point b) override;
    void polyline(std::span<const Point> points) override;
    void rectangle(Point a, Point b) override;
    void bezier(Point p1, Point c1, Point c2, Point p2) override;
    void arc(Point a, Point b, Point startRay, Point endRay) override;
    void fillPolygon(std::span<const Point> points) override;
    void fillEllipse(Point a, Point b) override;
    void fillChord(Point a, Point b, Point startRay, Point endRay) override;
    void fillRect(Point a, Point b, Rgb colour) override;
    void text(Point reference, std::string_view text, std::span<const int32_t> advances,
              const TextStyle& style) override;
    void image(const RasterImage& image, Point topLeft, Point topRight, Point bottomLeft) override;

private:
    QPainter& painter_;
    GlyphFonts fonts_;
    int32_t width_;
    int32_t height_;
    bool printer_ = false;
    // An aliased paint onto an image without alpha, where AND with black equals a copy.
    bool opaqueImage_ = false;
    double dotsPerInch_ = 96;
    std::optional<double> fixedScale_;
    std::optional<std::pair<int32_t, int32_t>> rows_; // top, bottom; all rows when none
    double scale_ = 1;                                // pixels per sheet unit
    QTransform mapping_;
    bool mapped_ = false;       // a mapping has been set
    QTransform brushTransform_; // hatch spacing in device pixels under the mapping
    Pen pen_;
    QPen qpen_;
    Brush brush_;
    MixMode mix_ = MixMode::Copy;
    // The painter's state is set only when it changes: qpen_ is built for pen_, the painter
    // holds qpen_, the painter's transform is mapping_.
    bool penBuilt_ = false;
    bool penSelected_ = false;
    bool mappingSelected_ = false;
    // Fill brushes, and hatch brushes with white gaps for the raster operations, built once
    // per brush for this mapping.
    std::vector<std::pair<Brush, QBrush>> brushes_;
    std::vector<std::pair<Brush, QBrush>> hatchTiles_;
    // The pens built for this mapping, and the natural advance of "0" in each font used.
    std::vector<std::pair<Pen, QPen>> pens_;
    std::vector<std::pair<const QRawFont*, double>> halfWidths_;
    Cp932Decoder cp932_; // the texts' characters
    QPen textPen_;       // the glyphs' colour
    QPolygonF polyline_; // the points of the last polyline, kept for their memory

    void setMapping(double scale, double dx, double dy);
    // Clips the painter to a rectangle of device pixels, its transform kept.
    void clipToPixels(const QRect& pixels);
    QPen qtPenOf(const Pen& pen) const;
    void selectMapping();
    void selectPen();
    const QBrush& solidOrPattern(const Brush& brush);
    const QBrush& hatchTile(const Brush& brush);
    double halfWidthOf(const QRawFont& font, int32_t height);
    // False when the glyphs of a text whose cell row is `length` sheet units long, placed by
    // `cellPlace`, lie clear of every pixel this surface may paint.
    bool mayReach(const QTransform& cellPlace, double length, const TextStyle& style) const;
    // Prepares the painter for a stroke or fill in the mix mode; `black` when the pen or the
    // whole brush is black.
    void beginStroke(bool black);
    void beginStroke() { beginStroke(pen_.colour == Black); }
    const QBrush& beginFill();
    void beginCopy();
    void strokePath(const QPainterPath& path);
    template <typename Draw> void drawOutlineInPieces(const QRectF& box, Draw&& draw);
    void fillPath(const QPainterPath& path);
};

} // namespace plandrax
