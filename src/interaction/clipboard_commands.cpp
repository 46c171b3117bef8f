// The clipboard commands of the drawing view.
#include "interaction/clipboard_commands.h"

#include "display/figure_painter.h"
#include "files/transfer_file.h"
#include "interaction/key_point_search.h"
#include "interaction/placing.h"
#include "interaction/text_entry.h"
#include "interaction/view_events.h"

#include <algorithm>
#include <climits>
#include <span>

namespace plandrax {
namespace {

// The picture's larger side is at most this many pixels; small selections get two pixels a
// sheet unit.
constexpr int64_t PictureSideMax = 2000;
constexpr int32_t PictureZoomMin = 50;
constexpr int32_t PictureMargin = 20; // sheet units around the figures

// Works on a copy of the view's options, so that draft paint and the drawing's own fonts, scale
// and dimension settings apply to the picture without changing the view.
PainterOptions pictureOptions(const CPlandraxView& view) {
    PainterOptions options = view.options;
    options.draftPaint = true;
    options.fontFaces = view.doc.drawing.fontFaces;
    options.scaleDenominator = view.doc.sheet.scaleDenominator;
    options.refMode = view.doc.viewState.refMode;
    options.dimEndDots = view.doc.attributes.dimEndDots;
    options.dimTextHeight = view.doc.attributes.dimTextHeight;
    return options;
}

// Used both to measure and to paint, so the bounds found in the first pass fit what the second one
// draws.
void paintSelection(Surface& surface, const CPlandraxDoc& doc, const PainterOptions& options) {
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        paintFigure(surface, doc.working.selection[size_t(i)], options, false);
    }
}

// Starts inside out: until a point is added, left is greater than right, which selectionPicture
// takes as nothing painted. The 64-bit fields let widths and margins be computed without overflow,
// even for points at the ends of the 32-bit range.
struct Bounds {
    int64_t left = INT64_MAX, bottom = INT64_MAX, right = INT64_MIN, top = INT64_MIN;

    void add(Point p) {
        left = std::min<int64_t>(left, p.x);
        right = std::max<int64_t>(right, p.x);
        bottom = std::min<int64_t>(bottom, p.y);
        top = std::max<int64_t>(top, p.y);
    }
};

// A surface that only takes in the extent of what is drawn on it, in sheet units. A text reaches
// its advances or its cell height, whichever is more, around its reference point, so that every
// escapement stays inside.
class BoundsSurface : public Surface {
public:
    Bounds bounds;

    bool isPrinter() const override { return false; }
    int32_t clientWidth() const override { return 0; }
    int32_t clientHeight() const override { return 0; }
    void setScreenMapping(int32_t, int32_t, int32_t) override {}
    void setPrinterMapping() override {}
    void setPen(const Pen&) override {}
    void setBrush(const Brush&) override {}
    // Kept rather than ignored, so that mixMode answers with the mode last set.
    void setMixMode(MixMode mode) override { mix_ = mode; }
    MixMode mixMode() const override { return mix_; }
    void line(Point a, Point b) override { add({a, b}); }
    void polyline(std::span<const Point> points) override { add(points); }
    void rectangle(Point a, Point b) override { add({a, b}); }
    void bezier(Point p1, Point c1, Point c2, Point p2) override { add({p1, c1, c2, p2}); }
    void arc(Point a, Point b, Point, Point) override { add({a, b}); }
    void fillPolygon(std::span<const Point> points) override { add(points); }
    void fillEllipse(Point a, Point b) override { add({a, b}); }
    void fillChord(Point a, Point b, Point, Point) override { add({a, b}); }
    void fillRect(Point a, Point b, Rgb) override { add({a, b}); }
    void text(Point reference, std::string_view, std::span<const int32_t> advances,
              const TextStyle& style) override {
        // With a height of 30 and three advances of 20 the reach is 60, so the box runs from 60
        // below and left of the reference point to 60 above and right of it. The sum is 64-bit and
        // capped before it is narrowed to a coordinate.
        int64_t reach = style.height;
        int64_t advance = 0;
        for (int32_t a : advances) {
            advance += a;
        }
        reach = std::min<int64_t>(std::max(reach, advance), INT32_MAX);
        const Point r{int32_t(reach), int32_t(reach)};
        add({reference - r, reference + r});
    }
    void image(const RasterImage&, Point topLeft, Point topRight, Point bottomLeft) override {
        add({topLeft, topRight, bottomLeft});
    }

private:
    void add(std::span<const Point> points) {
        for (Point p : points) {
            bounds.add(p);
        }
    }
    // Lets the overrides pass loose points in braces. The span is used up within the call, while
    // the list behind it still exists.
    void add(std::initializer_list<Point> points) { add(std::span(points.begin(), points.size())); }

    MixMode mix_ = MixMode::Copy;
};

Bounds paintedBounds(const CPlandraxDoc& doc, const PainterOptions& options) {
    BoundsSurface surface;
    paintSelection(surface, doc, options);
    return surface.bounds;
}

// The text's lines: carriage returns dropped, split at line feeds; a last piece without a line
// feed counts only when it is not empty.
std::vector<std::string_view> textLines(std::string_view text) {
    // The pieces are views into the caller's text, which must outlive them. Empty lines in the
    // middle are kept: "a\n\nb\n" gives "a", "" and "b".
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

} // namespace

ClipboardPicture selectionPicture(CPlandraxView& view) {
    const PainterOptions options = pictureOptions(view);
    const Bounds b = paintedBounds(view.doc, options);
    // No figure selected, or none that drew anything. The picture returned has no paint function,
    // and copyCommand then leaves the clipboard alone.
    if (b.left > b.right) {
        return {};
    }
    const int64_t left = b.left - PictureMargin;
    const int64_t bottom = b.bottom - PictureMargin;
    const int64_t side = std::max(b.right - b.left, b.top - b.bottom) + 2 * PictureMargin;
    // Sheet units per 100 pixels, rounded up so that the larger side does not outgrow the limit. A
    // side of 5000 gives 250, thus 2000 pixels; a side of 400 would give 20 and is raised to 50,
    // thus 800 pixels.
    const auto zoom = int32_t(std::clamp<int64_t>(
        (side * 100 + PictureSideMax - 1) / PictureSideMax, PictureZoomMin, INT32_MAX / 100));
    ClipboardPicture picture;
    picture.width = int32_t((b.right - b.left + 2 * PictureMargin) * 100 / zoom + 1);
    picture.height = int32_t((b.top - b.bottom + 2 * PictureMargin) * 100 / zoom + 1);
    CPlandraxDoc& doc = view.doc;
    // The document is held by reference and its selection read when the function is called, so the
    // document must still exist then and the selection be the one measured. The options, zoom and
    // origin are copied because the locals are gone by that time.
    picture.paint = [&doc, options, zoom, left, bottom](Surface& surface) {
        surface.setScreenMapping(zoom, saturated(left), saturated(bottom));
        paintSelection(surface, doc, options);
    };
    return picture;
}

void copyCommand(CPlandraxView& view) {
    CPlandraxDoc& doc = view.doc;
    const auto path = transferPath();
    // Tested before the path, so that an empty selection brings no message even when the private
    // folder cannot be used.
    if (doc.working.selectionCount == 0) {
        return;
    }
    if (!path) {
        // writeTransfer would have committed the selection; as it is not reached here, the commit
        // is made directly.
        doc.rikset();
        view.host.tell(TransferUnwritableMessage, MessageIcon::Stop);
        return;
    }
    if (!writeTransfer(doc, *path, false)) {
        return;
    }
    // Made after the transfer file is written: the commit in writeTransfer keeps the figures
    // selected, and the picture is painted from them.
    if (const ClipboardPicture picture = selectionPicture(view); picture.paint) {
        view.host.putClipboardPicture(picture);
    }
}

void cutCommand(CPlandraxView& view) {
    CPlandraxDoc& doc = view.doc;
    if (doc.working.selectionCount == 0) {
        return;
    }
    copyCommand(view);
    doc.deleteSelection();
    doc.clearSelection();
    doc.updateAllViews();
}

void pasteText(CPlandraxView& view, Extent client, std::string_view utf8) {
    CPlandraxDoc& doc = view.doc;
    std::string text;
    std::remove_copy(utf8.begin(), utf8.end(), std::back_inserter(text), '\r');
    // Must stay a named variable, since the lines below are views into its converted text.
    const TypedText typed = typeIntoEntry(text);
    std::vector<std::string_view> lines = textLines(typed.split.cp932);
    // Leaves before a placement point is taken, so an empty text has no effect on it.
    if (lines.empty()) {
        return;
    }
    if (lines.size() > size_t(PastedLinesMax)) {
        lines.resize(size_t(PastedLinesMax));
        view.host.tell(TooManyLinesMessage);
    }
    if (!typed.notice.empty()) {
        view.host.showStatus(typed.notice);
    }
    const Point p = takePlacementPoint(view, client);
    const int32_t height = doc.attributes.currentTextHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The sheet's y grows upwards, so each line lies one text height lower: from y 1000 with
        // height 50 the lines go to 1000, 950 and 900. An empty line still takes up its row. The
        // product is computed in 64 bits and saturated, as thousands of lines could leave the
        // 32-bit range.
        makeTextFigure(doc, int32_t(i), p.x, saturated(int64_t(p.y) - int64_t(i) * height),
                       lines[i]);
    }
    doc.working.selectionCount = int32_t(lines.size());
    // Comes after the count is set, so that the whole block is moved together and not line by
    // line.
    if (keyPointActive(doc.program)) {
        moveSelectionTo(doc, doc.program.keyPoint);
    }
    doc.rikset();
}

void pasteCommand(CPlandraxView& view, Extent client, bool repeating) {
    CPlandraxDoc& doc = view.doc;
    const ClipboardOffer offer = view.host.readClipboard();
    if (TextEntryBox* box = openTextEntry(doc.program)) {
        if (offer.text) {
            // The entry takes a single line: "abc\r\ndef" pastes "abc". Without a line break
            // find_first_of returns npos and the whole text goes in.
            box->paste(offer.text->substr(0, offer.text->find_first_of("\r\n")));
        }
        return;
    }
    if (offer.readable && !offer.files.empty()) {
        pasteTransferFile(view, offer.files.front(), repeating);
    } else if (offer.readable && offer.text) {
        // pasteText sets the selection count to its own number of lines, so figures still selected
        // must be committed first. The other branches leave this, and the redraw, to
        // pasteTransferFile.
        if (doc.working.selectionCount > 0) {
            doc.rikset();
        }
        pasteText(view, client, *offer.text);
        doc.updateAllViews();
    } else {
        // Without the private folder there is no transfer file: its reading tells so.
        pasteTransferFile(view, transferPath().value_or(""), repeating);
    }
}

void pasteTransferFile(CPlandraxView& view, const std::string& path, bool repeating) {
    // The reading resets the selection count to zero before it places figures, so the current
    // selection has to be committed before it starts.
    if (view.doc.working.selectionCount > 0) {
        view.doc.rikset();
    }
    // The result is not needed here: a failed reading may have placed some figures already, so the
    // views are redrawn either way.
    readTransfer(view.doc, path, repeating);
    view.doc.updateAllViews();
}

} // namespace plandrax
