// The drawing surface over a QPainter: a widget's back buffer, a QImage or a PDF printer.
#include "platform/qt/painter_surface.h"

#include "platform/cp932.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace plandrax {

namespace {

// Draws lines, filled shapes, texts and pictures given in sheet units, y up, onto a QPainter whose
// pixels run y down. A mapping is set before drawing; pen, brush and mix mode are kept as state,
// and the drawing calls bring the painter up to date through beginStroke, beginFill or beginCopy.
// Flags remember whether the painter still holds the current pen and transform, so code that sets
// either one directly has to clear its flag. Pens and hatch tiles are cached for the current
// mapping, font widths for the life of the surface.
QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QPointF toQPoint(Point p) {
    return QPointF(p.x, p.y);
}

// The corners may come in any order: (10, 50) and (30, 20) give left 10, top 20, width 20 and
// height 30.
QRectF boxOf(Point a, Point b) {
    return QRectF(toQPoint(a), toQPoint(b)).normalized();
}

Qt::BrushStyle toQtBrushStyle(BrushStyle style) {
    switch (style) {
    case BrushStyle::Hollow:
        return Qt::NoBrush;
    case BrushStyle::Solid:
        return Qt::SolidPattern;
    case BrushStyle::Horizontal:
        return Qt::HorPattern;
    case BrushStyle::Vertical:
        return Qt::VerPattern;
    case BrushStyle::ForwardDiagonal:
        return Qt::FDiagPattern;
    case BrushStyle::BackwardDiagonal:
        return Qt::BDiagPattern;
    case BrushStyle::Cross:
        return Qt::CrossPattern;
    case BrushStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

Qt::PenStyle toQtPenStyle(PenStyle style) {
    switch (style) {
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    // PenStyle::User ends here as well; qtPenOf then puts the pen's own dash pattern on top.
    default:
        return Qt::SolidLine;
    }
}

// The parameter angle, in degrees, of the ellipse point in the ray's polar direction.
double parameterDegrees(const QRectF& box, Point ray) {
    const QPointF c = box.center();
    const double polar = std::atan2(ray.y - c.y(), ray.x - c.x());
    // Dividing by the half axes undoes the ellipse's flattening. In a box 200 wide and 100 high, a
    // ray at 45 degrees gives atan2(2, 1), about 63.4 degrees, and the ellipse point at that
    // parameter lies on the ray. Both sides must be above zero, which arcPath checks first.
    const double w =
        std::atan2(std::sin(polar) / (box.height() / 2), std::cos(polar) / (box.width() / 2));
    return w * 180 / std::numbers::pi;
}

// The arc from the start ray counter-clockwise (y up) to the end ray; QPainterPath counts its
// angles the other way round in these coordinates.
QPainterPath arcPath(Point a, Point b, Point startRay, Point endRay, bool chord) {
    const QRectF box = boxOf(a, b);
    QPainterPath path;
    // A flat box has no usable angles and equal rays mean a full turn, so both give the whole
    // ellipse.
    if (box.width() <= 0 || box.height() <= 0 || startRay == endRay) {
        path.addEllipse(box);
        return path;
    }
    const double start = parameterDegrees(box, startRay);
    double sweep = parameterDegrees(box, endRay) - start;
    // The difference of two angles can be negative or zero. From 90 to 0 degrees it is -90 and
    // becomes 270, the long way round; two rays in the same direction become a full 360.
    while (sweep <= 0) {
        sweep += 360;
    }
    path.arcMoveTo(box, -start);
    path.arcTo(box, -start, -sweep);
    if (chord) {
        path.closeSubpath();
    }
    return path;
}

// One tile of a hatch pattern with white gaps.
QImage hatchTileOf(const QBrush& pattern) {
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.fillRect(tile.rect(), pattern);
    return tile;
}

} // namespace

PainterSurface::PainterSurface(QPainter& painter, int32_t width, int32_t height, GlyphFonts fonts)
    : painter_(painter), fonts_(fonts), width_(width), height_(height) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush); // strokes never fill; fills take their brush along
    const QPaintDevice* device = painter_.device();
    opaqueImage_ = device && device->devType() == QInternal::Image &&
                   !static_cast<const QImage*>(device)->hasAlphaChannel();
}

PainterSurface PainterSurface::printer(QPainter& painter, int32_t width, int32_t height,
                                       double dotsPerInch, GlyphFonts fonts) {
    PainterSurface surface(painter, width, height, fonts);
    surface.printer_ = true;
    surface.opaqueImage_ = false;
    surface.dotsPerInch_ = dotsPerInch;
    painter.setRenderHint(QPainter::Antialiasing, true);
    return surface;
}

void PainterSurface::setMapping(double scale, double dx, double dy) {
    scale_ = scale;
    mapping_ = QTransform(scale, 0, 0, -scale, dx, dy);
    // Hatch patterns keep the spacing they have on a screen whatever the mapping.
    const double spacing = printer_ ? dotsPerInch_ / 96.0 : 1.0;
    brushTransform_ = QTransform::fromScale(spacing, spacing) * mapping_.inverted();
    hatchTiles_.clear();
    brushes_.clear();
    pens_.clear();
    painter_.setTransform(mapping_);
    mapped_ = true;
    mappingSelected_ = true;
    penBuilt_ = false; // pen widths and dashes depend on the scale
    setPen(pen_);
}

// Restores the mapping after text or image has put its own transform on the painter.
void PainterSurface::selectMapping() {
    if (!mappingSelected_) {
        painter_.setTransform(mapping_);
        mappingSelected_ = true;
    }
}

void PainterSurface::selectPen() {
    if (!penSelected_) {
        painter_.setPen(qpen_);
        penSelected_ = true;
    }
}

// Puts the sheet point (originX, originY) at pixel column 0 and row height_. With zoom 200, origin
// (100, 40) and height 300, the scale is 0.5, dx is -50 and dy is 320, so sheet y 40 lands on -20
// + 320 = 300.
void PainterSurface::setScreenMapping(int32_t zoom, int32_t originX, int32_t originY) {
    const double scale = fixedScale_ ? *fixedScale_ : 100.0 / zoom;
    setMapping(scale, -originX * scale, height_ + originY * scale);
}

void PainterSurface::setPrinterMapping() {
    // 254 sheet units make an inch, so a unit is a tenth of a millimetre on paper; at 600 dots per
    // inch it is about 2.36 pixels.
    const double scale = dotsPerInch_ / 254.0;
    setMapping(scale, 0, height_);
}

void PainterSurface::showRows(int32_t top, int32_t bottom) {
    rows_ = {top, bottom};
    clipToPixels(QRect(0, top, width_, bottom - top));
}

void PainterSurface::clipToPixels(const QRect& pixels) {
    const QTransform mapping = painter_.transform();
    painter_.resetTransform(); // a clip is set in the painter's coordinates
    painter_.setClipRect(pixels);
    painter_.setTransform(mapping);
}

std::optional<SheetArea> PainterSurface::shownSheet() const {
    if (printer_ || !mapped_) {
        return std::nullopt;
    }
    constexpr double margin = 4; // pixels
    const auto [top, bottom] = rows_.value_or(std::pair{0, height_});
    const QRectF shown = mapping_.inverted().mapRect(
        QRectF(-margin, top - margin, width_ + 2 * margin, bottom - top + 2 * margin));
    return SheetArea{shown.left(), shown.top(), shown.right(), shown.bottom()};
}

// Finds or builds the Qt pen but leaves the painter alone; selectPen hands it over at the next
// stroke.
void PainterSurface::setPen(const Pen& pen) {
    if (penBuilt_ && pen == pen_) {
        return;
    }
    pen_ = pen;
    penBuilt_ = true;
    penSelected_ = false;
    for (const auto& [key, built] : pens_) {
        if (key == pen) {
            qpen_ = built;
            return;
        }
    }
    qpen_ = qtPenOf(pen);
    if (pens_.size() == 64) {
        pens_.clear(); // a paint rarely uses more
    }
    pens_.emplace_back(pen, qpen_);
}

QPen PainterSurface::qtPenOf(const Pen& pen) const {
    const double deviceWidth = pen.width * scale_;
    // Pens thinner than a pixel draw as one-pixel lines, their dashes scaled to pixels.
    const bool hairline = deviceWidth < 1.0;
    QPen qpen(toQColor(pen.colour), hairline ? 0.0 : double(pen.width), toQtPenStyle(pen.style),
              Qt::RoundCap, Qt::RoundJoin);
    qpen.setCosmetic(hairline);
    if (pen.style == PenStyle::User && pen.dashCount >= 2) {
        // Qt counts dashes in pen widths, or in pixels for a hairline. At scale 0.1 a pen of width
        // 5 is a hairline with unit 10, so a dash of 30 becomes 3 pixels; a pen of width 20 turns
        // a dash of 60 into 3 widths.
        const double unit = hairline ? 1.0 / scale_ : double(pen.width);
        QList<qreal> pattern;
        // Qt needs dash and gap in pairs, so an odd last length is dropped.
        for (int32_t i = 0; i + 1 < pen.dashCount; i += 2) {
            pattern << std::max(0.01, pen.dashes[i] / unit)
                    << std::max(0.01, pen.dashes[i + 1] / unit);
        }
        qpen.setDashPattern(pattern);
    }
    return qpen;
}

// The painter gets its brush in beginFill, because the form a hatch takes depends on the mix mode
// in force at that moment.
void PainterSurface::setBrush(const Brush& brush) {
    brush_ = brush;
}

void PainterSurface::beginStroke(bool black) {
    const bool rasterOps = painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // Black ANDed onto opaque pixels is black, as a copy leaves it; Qt fills a copy directly,
    // while a raster operation goes through its generic span blends (and its thread pool).
    const bool copies = black && opaqueImage_;
    if (rasterOps && mix_ == MixMode::And && !copies) {
        mode = QPainter::RasterOp_SourceAndDestination;
    } else if (rasterOps && mix_ == MixMode::Invert) {
        mode = QPainter::RasterOp_NotDestination;
    }
    if (painter_.compositionMode() != mode) {
        painter_.setCompositionMode(mode);
    }
    selectMapping();
}

const QBrush& PainterSurface::solidOrPattern(const Brush& brush) {
    for (const auto& [key, qbrush] : brushes_) {
        if (key == brush) {
            return qbrush;
        }
    }
    QBrush qbrush(toQColor(brush.colour), toQtBrushStyle(brush.style));
    qbrush.setTransform(brushTransform_);
    if (brushes_.size() == 64) {
        brushes_.clear(); // a paint rarely uses more
    }
    return brushes_.emplace_back(brush, qbrush).second;
}

// The reference points into hatchTiles_ and holds until another tile is added or the mapping
// changes, so use it at once.
const QBrush& PainterSurface::hatchTile(const Brush& brush) {
    for (const auto& [key, tile] : hatchTiles_) {
        if (key == brush) {
            return tile;
        }
    }
    QBrush tile(hatchTileOf(QBrush(toQColor(brush.colour), toQtBrushStyle(brush.style))));
    tile.setTransform(brushTransform_);
    return hatchTiles_.emplace_back(brush, tile).second;
}

const QBrush& PainterSurface::beginFill() {
    beginStroke(brush_.style == BrushStyle::Solid && brush_.colour == Black);
    const bool hatched = brush_.style != BrushStyle::Solid && brush_.style != BrushStyle::Hollow;
    // Raster operations ignore transparency: a pattern gets white gaps, which AND leaves
    // unchanged.
    return hatched && painter_.compositionMode() != QPainter::CompositionMode_SourceOver
               ? hatchTile(brush_)
               : solidOrPattern(brush_);
}

// For drawing that ignores the mix mode. It leaves the transform to the caller, as text and image
// bring their own.
void PainterSurface::beginCopy() {
    if (painter_.compositionMode() != QPainter::CompositionMode_SourceOver) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void PainterSurface::strokePath(const QPainterPath& path) {
    beginStroke();
    selectPen();
    painter_.drawPath(path);
}

void PainterSurface::fillPath(const QPainterPath& path) {
    // The brush goes with the fill alone: the painter keeps the pen and no brush.
    painter_.fillPath(path, beginFill());
}

void PainterSurface::line(Point a, Point b) {
    beginStroke();
    selectPen();
    painter_.drawLine(toQPoint(a), toQPoint(b));
}

void PainterSurface::polyline(std::span<const Point> points) {
    polyline_.clear();
    for (const Point p : points) {
        polyline_ << toQPoint(p);
    }
    beginStroke();
    selectPen();
    painter_.drawPolyline(polyline_);
}

// Qt hands a raster operation on more than 95 spans at once to its thread pool, whose wake-ups
// cost more than the blend itself, and a long outline is one span a pixel. A box outline under
// a raster operation is therefore drawn once per piece of the strips along its four sides, each
// time clipped to the piece: Qt places the outline's pixels whatever the clip and the clip only
// selects them, so the pieces together give the pixels of one draw.
template <typename Draw> void PainterSurface::drawOutlineInPieces(const QRectF& box, Draw&& draw) {
    constexpr int piece = 80; // plus a strip's width of the crossing sides: below 96 spans
    const double reach = std::max(1.0, qpen_.widthF() * scale_) + 2;
    const QRectF device = mapping_.mapRect(box);
    const QPaintDevice& target = *painter_.device();
    const QRect bounds = device.adjusted(-reach, -reach, reach, reach)
                             .toAlignedRect()
                             .intersected(QRect(0, 0, target.width(), target.height()));
    if (painter_.compositionMode() == QPainter::CompositionMode_SourceOver ||
        painter_.hasClipping() || (bounds.width() <= piece && bounds.height() <= piece)) {
        draw();
        return;
    }
    // Every pixel of the outline lies within `reach` of a side: the strips of the right and
    // bottom sides start at `far`, those of the left and top sides end at `near`.
    const QPoint far(std::max(bounds.left(), int(std::floor(device.right() - reach))),
                     std::max(bounds.top(), int(std::floor(device.bottom() - reach))));
    const QPoint near(std::min(bounds.right(), int(std::ceil(device.left() + reach))),
                      std::min(bounds.bottom(), int(std::ceil(device.top() + reach))));
    const QRect strips[] = {
        QRect(bounds.topLeft(), QPoint(bounds.right(), near.y())),
        QRect(QPoint(bounds.left(), far.y()), bounds.bottomRight()),
        QRect(bounds.topLeft(), QPoint(near.x(), bounds.bottom())),
        QRect(QPoint(far.x(), bounds.top()), bounds.bottomRight()),
    };
    for (const QRect& strip : strips) {
        const bool across = strip.width() >= strip.height();
        const int length = across ? strip.width() : strip.height();
        for (int from = 0; from < length; from += piece) {
            const QRect part = across
                                   ? QRect(strip.left() + from, strip.top(), piece, strip.height())
                                   : QRect(strip.left(), strip.top() + from, strip.width(), piece);
            clipToPixels(part.intersected(strip));
            draw();
        }
    }
    painter_.setClipping(false);
}

void PainterSurface::rectangle(Point a, Point b) {
    beginStroke();
    selectPen();
    const QRectF box = boxOf(a, b);
    drawOutlineInPieces(box, [&] { painter_.drawRect(box); });
}

void PainterSurface::bezier(Point p1, Point c1, Point c2, Point p2) {
    QPainterPath path(toQPoint(p1));
    path.cubicTo(toQPoint(c1), toQPoint(c2), toQPoint(p2));
    strokePath(path);
}

void PainterSurface::arc(Point a, Point b, Point startRay, Point endRay) {
    strokePath(arcPath(a, b, startRay, endRay, false));
}

void PainterSurface::fillPolygon(std::span<const Point> points) {
    QPainterPath path;
    // Parts that the outline goes round twice in the same direction stay filled; the odd-even rule
    // would leave holes there.
    path.setFillRule(Qt::WindingFill);
    for (size_t i = 0; i < points.size(); ++i) {
        i == 0 ? path.moveTo(toQPoint(points[i])) : path.lineTo(toQPoint(points[i]));
    }
    path.closeSubpath();
    fillPath(path);
}

void PainterSurface::fillEllipse(Point a, Point b) {
    QPainterPath path;
    path.addEllipse(boxOf(a, b));
    fillPath(path);
}

void PainterSurface::fillChord(Point a, Point b, Point startRay, Point endRay) {
    fillPath(arcPath(a, b, startRay, endRay, true));
}

void PainterSurface::fillRect(Point a, Point b, Rgb colour) {
    beginCopy();
    selectMapping();
    painter_.fillRect(boxOf(a, b), toQColor(colour));
}

namespace {

// The characters of a CP932 text and the x offset of each along the text, in sheet units.
struct PlacedText {
    QString characters;
    std::vector<double> offsets;
};

PlacedText placeCharacters(std::string_view bytes, std::span<const int32_t> advances,
                           Cp932Decoder& decoder) {
    PlacedText placed;
    placed.characters = QString::fromStdString(decoder.toUtf8(bytes));
    double x = 0;
    for (size_t i = 0; i < bytes.size();) {
        const bool pair =
            isCp932LeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size();
        placed.offsets.push_back(x);
        for (size_t end = i + (pair ? 2 : 1); i < end; ++i) {
            x += i < advances.size() ? advances[i] : 0;
        }
    }
    return placed;
}

} // namespace

bool PainterSurface::mayReach(const QTransform& cellPlace, double length,
                              const TextStyle& style) const {
    if (printer_) {
        return true;
    }
    const QPaintDevice& target = *painter_.device();
    const auto [top, bottom] = rows_.value_or(std::pair{0, target.height()});
    // Glyphs overhang their cell by less than a cell height, and a stretched glyph packed
    // tighter than its width overhangs the row's end by less than three average widths.
    const double margin = (style.height + 3 * std::abs(double(style.averageWidth))) * scale_ + 2;
    const QRectF reach = cellPlace.mapRect(QRectF(0, 0, length, style.height))
                             .adjusted(-margin, -margin, margin, margin);
    return reach.intersects(QRectF(0, top, target.width(), bottom - top));
}

void PainterSurface::text(Point reference, std::string_view text, std::span<const int32_t> advances,
                          const TextStyle& style) {
    if (style.height <= 0 || text.empty()) {
        return;
    }
    const QPointF origin = mapping_.map(toQPoint(reference));
    QTransform place;
    place.translate(origin.x(), origin.y());
    place.rotate(-(3600 - style.escapement) / 10.0);
    double length = 0;
    for (size_t i = 0; i < text.size() && i < advances.size(); ++i) {
        length += advances[i];
    }
    // A text clear of the rows this surface paints would be clipped away glyph by glyph.
    if (!mayReach(QTransform(place).scale(scale_, scale_), length, style)) {
        return;
    }
    const QRawFont& font = fonts_(style.face, style.height);
    if (!font.isValid()) {
        return;
    }
    const PlacedText placed = placeCharacters(text, advances, cp932_);
    const QList<quint32> glyphs = font.glyphIndexesForString(placed.characters);
    const qsizetype count = std::min<qsizetype>(glyphs.size(), qsizetype(placed.offsets.size()));
    // Stretch the glyphs so that a half-width character is the style's average width.
    const double halfWidth = halfWidthOf(font, style.height);
    const double stretch =
        style.averageWidth > 0 && halfWidth > 0 ? style.averageWidth / halfWidth : 1.0;

    QList<QPointF> positions;
    positions.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        positions << QPointF(placed.offsets[size_t(i)] / stretch, font.ascent());
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs.first(count));
    run.setPositions(positions);

    beginCopy();
    place.scale(scale_ * stretch, scale_);
    painter_.setTransform(place);
    mappingSelected_ = false;
    if (style.opaque) {
        painter_.fillRect(QRectF(0, 0, length / stretch, style.height), toQColor(style.background));
    }
    if (textPen_.color() != toQColor(style.colour)) {
        textPen_ = QPen(toQColor(style.colour));
    }
    painter_.setPen(textPen_);
    penSelected_ = false;
    painter_.drawGlyphRun(QPointF(0, 0), run);
}

// The font's address is the key, so a font must stay alive as long as the surface; another one at
// a reused address would get the old width.
double PainterSurface::halfWidthOf(const QRawFont& font, int32_t height) {
    // Fonts are cached per face and height, so one font has one half width.
    for (const auto& [known, halfWidth] : halfWidths_) {
        if (known == &font) {
            return halfWidth;
        }
    }
    const QList<QPointF> natural = font.advancesForGlyphIndexes(font.glyphIndexesForString("0"));
    if (halfWidths_.size() == 64) {
        halfWidths_.clear();
    }
    return halfWidths_.emplace_back(&font, natural.isEmpty() ? height / 2.0 : natural.front().x())
        .second;
}

void PainterSurface::image(const RasterImage& image, Point topLeft, Point topRight,
                           Point bottomLeft) {
    if (image.width <= 0 || image.height <= 0 ||
        image.argb.size() < size_t(image.width) * size_t(image.height)) {
        return;
    }
    // QImage borrows these pixels without copying them, and is gone before the call returns.
    const QImage picture(reinterpret_cast<const uchar*>(image.argb.data()), image.width,
                         image.height, QImage::Format_ARGB32);
    const QPointF across = toQPoint(topRight - topLeft) / image.width;
    const QPointF down = toQPoint(bottomLeft - topLeft) / image.height;
    // Takes picture pixels to sheet units, and mapping_ then takes those to the device. A picture
    // 200 pixels wide across 1000 units steps 5 units per pixel.
    const QTransform place(across.x(), across.y(), down.x(), down.y(), topLeft.x, topLeft.y);
    beginCopy();
    painter_.setTransform(place * mapping_);
    mappingSelected_ = false;
    painter_.drawImage(QPointF(0, 0), picture);
}

} // namespace plandrax
