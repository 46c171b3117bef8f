// The drawing surface the painters draw on, in sheet units after the mapping is set.
#pragma once

#include "platform/point.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};

// The colour of a 0x00BBGGRR value, as colours are kept in the settings.
constexpr Rgb rgbFromColourRef(uint32_t bbggrr) {
    return {uint8_t(bbggrr & 0xFF), uint8_t((bbggrr >> 8) & 0xFF), uint8_t((bbggrr >> 16) & 0xFF)};
}

// Solid and the surface's own dash styles, or `User` for the pen's dash lengths.
enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, User };

// Pens draw with round ends and joins. `width` and the dash lengths are sheet units.
struct Pen {
    Rgb colour;
    int32_t width = 1;
    PenStyle style = PenStyle::Solid;
    std::array<int32_t, 6> dashes{}; // dash, gap, dash, ... for PenStyle::User
    int32_t dashCount = 0;

    bool operator==(const Pen&) const = default;
};

enum class BrushStyle {
    Hollow,
    Solid,
    Horizontal,
    Vertical,
    ForwardDiagonal, // top-left to bottom-right
    BackwardDiagonal,
    Cross,
    DiagonalCross,
};

// Hatch styles draw their lines in the colour and leave the gaps as they were.
struct Brush {
    BrushStyle style = BrushStyle::Hollow;
    Rgb colour;

    bool operator==(const Brush&) const = default;
};

// How pen strokes and brush fills meet the pixels under them. Text and solid rectangles
// always copy.
enum class MixMode { Copy, And, Invert };

// A font and its colours for one text output. `height` is the cell height and
// `averageWidth` the average character width, both in sheet units; `escapement` is in tenths
// of a degree measured clockwise on the sheet, so 3600 - rotation turns the text
// counter-clockwise by that rotation.
struct TextStyle {
    std::string face; // CP932
    int32_t height = 0;
    int32_t averageWidth = 0;
    int32_t escapement = 0;
    int32_t weight = 400;
    Rgb colour;
    Rgb background = White;
    bool opaque = false; // fill the text's cell box with the background colour first

    bool operator==(const TextStyle&) const = default;
};

// A rectangle of the sheet, in sheet units.
struct SheetArea {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    bool overlaps(const SheetArea& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

// An image to draw: `argb` holds width x height pixels, rows from the top.
struct RasterImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> argb;
};

// Implemented over QPainter (screen, image, PDF printer) and by RecordingSurface in tests.
// Positions are sheet units once a mapping is set; "rays" are points whose direction from the
// centre of an ellipse's box marks where an arc starts or ends.
class Surface {
public:
    virtual ~Surface() = default;

    virtual bool isPrinter() const = 0;
    // The client area in pixels; a printer reports its physical page in device pixels.
    virtual int32_t clientWidth() const = 0;
    virtual int32_t clientHeight() const = 0;

    // Sheet (originX, originY) at the client's bottom-left pixel, `zoom` sheet units per 100
    // pixels, y up.
    virtual void setScreenMapping(int32_t zoom, int32_t originX, int32_t originY) = 0;
    // One sheet unit is 0.1 mm of paper, the sheet origin at the page's bottom-left corner.
    virtual void setPrinterMapping() = 0;
    // The part of the sheet that the mapping shows, a few pixels wider on every side; nothing
    // when the surface cannot tell, and then everything is drawn.
    virtual std::optional<SheetArea> shownSheet() const { return std::nullopt; }

    virtual void setPen(const Pen& pen) = 0;
    virtual void setBrush(const Brush& brush) = 0;
    virtual void setMixMode(MixMode mode) = 0;
    virtual MixMode mixMode() const = 0;

    // Strokes with the pen.
    virtual void line(Point a, Point b) = 0;
    virtual void polyline(std::span<const Point> points) = 0;
    virtual void rectangle(Point a, Point b) = 0;
    virtual void bezier(Point p1, Point c1, Point c2, Point p2) = 0;
    // The part of the ellipse in the box a-b from the start ray counter-clockwise to the end
    // ray; equal rays draw the whole ellipse.
    virtual void arc(Point a, Point b, Point startRay, Point endRay) = 0;

    // Fills with the brush, winding rule, no outline.
    virtual void fillPolygon(std::span<const Point> points) = 0;
    virtual void fillEllipse(Point a, Point b) = 0;
    // The region between the arc (as in `arc`) and its chord.
    virtual void fillChord(Point a, Point b, Point startRay, Point endRay) = 0;
    // A solid rectangle of the colour, whatever the mix mode.
    virtual void fillRect(Point a, Point b, Rgb colour) = 0;

    // `text` (CP932) with the top-left of its cell at `reference`; byte i advances
    // `advances[i]` sheet units along the escapement (a double-byte character takes the sum of
    // its two bytes).
    virtual void text(Point reference, std::string_view text, std::span<const int32_t> advances,
                      const TextStyle& style) = 0;

    // The whole image into the parallelogram with these three corners.
    virtual void image(const RasterImage& image, Point topLeft, Point topRight,
                       Point bottomLeft) = 0;
};

} // namespace plandrax
