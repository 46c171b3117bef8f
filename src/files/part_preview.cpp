// Reading a part file for its thumbnail, and drawing the thumbnail.
#include "files/part_preview.h"

#include "display/figure_painter.h"
#include "display/figure_text.h"
#include "files/byte_reader.h"
#include "model/figure_codec.h"
#include "model/settings.h"
#include "platform/cp932.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <array>

namespace plandrax {
namespace {

constexpr size_t MagicLineMax = 11;
constexpr size_t NameLineMax = 254;
constexpr int32_t CountMax = 10000;
constexpr Rgb InsertionColour{255, 128, 0};
constexpr int32_t InsertionSquare = 10;
// "ＭＳ ゴシック" of 10 and 8 points on a 96-dpi screen, in pixels.
constexpr int32_t FrameMarkHeight = 13;
constexpr int32_t NameHeight = 11;

// The points of a figure that its thumbnail must show: two, or a box's four corners.
struct KeyPoints {
    std::array<Point, 4> points;
    size_t count = 2;

    const Point* begin() const { return points.data(); }
    const Point* end() const { return points.data() + count; }
};

KeyPoints keyPoints(const Figure& f) {
    switch (f.kind) {
    case KindCircle:
        return {{Point{saturated(int64_t(f.x1) - f.size), saturated(int64_t(f.y1) - f.size)},
                 Point{saturated(int64_t(f.x1) + f.size), saturated(int64_t(f.y1) + f.size)}}};
    case KindArc:
        return {{Point{mirrored(f.x1, f.x2), mirrored(f.y1, f.y2)}, Point{f.x2, f.y2}}};
    case KindText: {
        int64_t w = int64_t(f.lineType) * f.size / 20;
        if (f.flags != 0) {
            w = w * f.flags / 100;
        }
        const int64_t total = w * int64_t(f.text.size());
        const int64_t alignment = f.angle2 == 1.0 ? total / 2 : f.angle2 == 2.0 ? total : 0;
        const int64_t left = f.x1 - alignment;
        return {{Point{saturated(left), f.y1}, Point{saturated(left + total), f.y1}}};
    }
    case KindLwPolyline:
        return {{Point{f.x1, f.y1}, Point{f.x2, f.y2}, Point{f.x3, f.y3}, Point{f.x4, f.y4}}, 4};
    default:
        return {{Point{f.x1, f.y1}, Point{f.x2, f.y2}}};
    }
}

// Grows the box by the figure's key points; the first figure's first point starts it.
void growExtents(PartPreview& preview, const Figure& f) {
    bool first = preview.figures.empty();
    for (const Point p : keyPoints(f)) {
        preview.xmin = first ? p.x : std::min(preview.xmin, p.x);
        preview.xmax = first ? p.x : std::max(preview.xmax, p.x);
        preview.ymin = first ? p.y : std::min(preview.ymin, p.y);
        preview.ymax = first ? p.y : std::max(preview.ymax, p.y);
        first = false;
    }
}

// Reads the figure records after the header. A record too long, of too high a group or cut
// short by the end of the file marks the file as no part file: placing would refuse it.
void readRecords(ByteReader& in, int32_t count, PartPreview& preview) {
    for (int32_t i = 0; i < count; ++i) {
        const auto text = nextFigureRecord(in);
        if (!text) {
            preview.result = -2;
            return;
        }
        if (preview.figures.size() >= PreviewRecordLimit) {
            continue;
        }
        Figure f;
        decodeFigure(*text, f);
        f.slot = 0;
        f.pinkMask = 0;
        growExtents(preview, f);
        preview.figures.push_back(std::move(f));
    }
}

// A figure coordinate scaled by m percent and moved by the offset.
int32_t mapped(int64_t offset, int32_t m, int32_t v) {
    return saturated(offset + int64_t(m) * v / 100);
}

void drawLabel(Surface& surface, Point at, std::string_view cp932, int32_t height) {
    TextStyle style;
    style.face = DefaultFontFace;
    style.height = height;
    style.averageWidth = height / 2;
    style.colour = Black;
    drawEvenText(surface, at, cp932, height / 2, style);
}

} // namespace

PartPreview parsePartPreview(std::string_view bytes) {
    PartPreview preview;
    ByteReader in(bytes);
    preview.version = transferVersion(in.line(MagicLineMax));
    if (preview.version == 0) {
        preview.result = -2;
        return preview;
    }
    const auto count = in.number();
    if (!count) {
        preview.result = -2;
        return preview;
    }
    if (*count > uint32_t(CountMax)) {
        // Told as the file's fault; placing would refuse it.
        preview.message = "グループ化されてない";
        preview.result = -2;
        return preview;
    }
    if (preview.version >= 2) {
        in.number();
    }
    // Every version has the placement field and the two bytes after it, as placing reads them.
    preview.placement = int32_t(in.number().value_or(0));
    preview.placementY = int32_t(in.number().value_or(0));
    if (preview.version >= 4) {
        preview.name = in.line(NameLineMax + 1).substr(0, NameLineMax);
    }
    readRecords(in, int32_t(*count), preview);
    return preview;
}

PartPreview loadPartPreview(const std::string& path) {
    FileReadFailure failure;
    const auto bytes = readRegularFile(path, PartFileMaxBytes, failure);
    if (!bytes) {
        PartPreview preview;
        preview.result = -1;
        preview.message = "ファイルが読めません";
        preview.messageIcon = MessageIcon::Stop;
        return preview;
    }
    return parsePartPreview(*bytes);
}

int32_t previewScale(const PartPreview& preview) {
    const int64_t width = int64_t(preview.xmax) - preview.xmin;
    const int64_t height = int64_t(preview.ymax) - preview.ymin;
    int32_t m = 100;
    while (m > 0 && width * m / 100 > 90) {
        --m;
    }
    while (m > 0 && height * m / 100 > 72) {
        --m;
    }
    return m;
}

void paintPartPreview(Surface& surface, const PartPreview& preview, Point centre) {
    const int32_t m = previewScale(preview);
    const int64_t ox = centre.x - int64_t(m) * midpoint(preview.xmin, preview.xmax) / 100;
    const int64_t oy = centre.y - int64_t(m) * midpoint(preview.ymin, preview.ymax) / 100;
    for (Figure f : preview.figures) {
        for (auto [x, y] :
             {std::pair{&f.x1, &f.y1}, {&f.x2, &f.y2}, {&f.x3, &f.y3}, {&f.x4, &f.y4}}) {
            *x = mapped(ox, m, *x);
            *y = mapped(oy, m, *y);
        }
        f.size = mapped(0, m, f.size);
        paintPreviewFigure(surface, f, m);
    }
    if (preview.isFrame()) {
        drawLabel(surface, {centre.x - 10, centre.y + 5}, utf8ToCp932("図枠"), FrameMarkHeight);
    } else {
        const int32_t half = InsertionSquare / 2;
        const int64_t x = mapped(ox, m, preview.placement);
        const int64_t y = mapped(oy, m, preview.placementY);
        surface.fillRect({saturated(x - half), saturated(y + half)},
                         {saturated(x + half), saturated(y - half)}, InsertionColour);
    }
    if (!preview.name.empty()) {
        drawLabel(surface, {centre.x - 45, centre.y + 35}, preview.name, NameHeight);
    }
}

} // namespace plandrax
