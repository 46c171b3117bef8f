// The clipboard commands of the drawing view.
#include "interaction/clipboard_commands.h"

#include "display/figure_painter.h"
#include "files/transfer_file.h"
#include "interaction/key_point_search.h"
#include "interaction/placing.h"
#include "interaction/text_entry.h"
#include "interaction/view_events.h"
#include "platform/recording_surface.h"

#include <algorithm>
#include <climits>

namespace plandrax {
namespace {

// The picture's larger side is at most this many pixels; small selections get two pixels a
// sheet unit.
constexpr int64_t PictureSideMax = 2000;
constexpr int32_t PictureZoomMin = 50;
constexpr int32_t PictureMargin = 20; // sheet units around the figures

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

void paintSelection(Surface& surface, const CPlandraxDoc& doc, const PainterOptions& options) {
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        paintFigure(surface, doc.working.selection[size_t(i)], options, false);
    }
}

struct Bounds {
    int64_t left = INT64_MAX, bottom = INT64_MAX, right = INT64_MIN, top = INT64_MIN;

    void add(int64_t x, int64_t y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

// What the painter draws of the selection, in sheet units; a text reaches a cell height around
// its reference point and its advances to the right.
Bounds paintedBounds(const CPlandraxDoc& doc, const PainterOptions& options) {
    RecordingSurface recorder;
    recorder.setScreenMapping(100, 0, 0);
    paintSelection(recorder, doc, options);
    Bounds b;
    for (const DrawCall& call : recorder.calls) {
        for (Point p : call.points) {
            b.add(p.x, p.y);
        }
        if (call.op == DrawOp::Text && !call.points.empty()) {
            int64_t advance = 0;
            for (int32_t a : call.advances) {
                advance += a;
            }
            const Point p = call.points.front();
            const int64_t reach = std::max<int64_t>(advance, call.style.height);
            b.add(p.x - reach, p.y - reach);
            b.add(p.x + reach, p.y + reach);
        }
    }
    return b;
}

// The text's lines: carriage returns dropped, split at line feeds; a last piece without a line
// feed counts only when it is not empty.
std::vector<std::string_view> textLines(std::string_view text) {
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
    if (b.left > b.right) {
        return {};
    }
    const int64_t left = b.left - PictureMargin;
    const int64_t bottom = b.bottom - PictureMargin;
    const int64_t side = std::max(b.right - b.left, b.top - b.bottom) + 2 * PictureMargin;
    const auto zoom = int32_t(std::clamp<int64_t>(
        (side * 100 + PictureSideMax - 1) / PictureSideMax, PictureZoomMin, INT32_MAX / 100));
    ClipboardPicture picture;
    picture.width = int32_t((b.right - b.left + 2 * PictureMargin) * 100 / zoom + 1);
    picture.height = int32_t((b.top - b.bottom + 2 * PictureMargin) * 100 / zoom + 1);
    CPlandraxDoc& doc = view.doc;
    picture.paint = [&doc, options, zoom, left, bottom](Surface& surface) {
        surface.setScreenMapping(zoom, saturated(left), saturated(bottom));
        paintSelection(surface, doc, options);
    };
    return picture;
}

void copyCommand(CPlandraxView& view) {
    CPlandraxDoc& doc = view.doc;
    const auto path = transferPath();
    if (doc.working.selectionCount == 0) {
        return;
    }
    if (!path) {
        doc.rikset();
        view.host.tell("テンポラリファイルが書けません", MessageIcon::Stop);
        return;
    }
    if (!writeTransfer(doc, *path, false)) {
        return;
    }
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
    const TypedText typed = typeIntoEntry(text);
    std::vector<std::string_view> lines = textLines(typed.split.cp932);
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
        makeTextFigure(doc, int32_t(i), p.x, saturated(int64_t(p.y) - int64_t(i) * height),
                       lines[i]);
    }
    doc.working.selectionCount = int32_t(lines.size());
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
            box->paste(offer.text->substr(0, offer.text->find_first_of("\r\n")));
        }
        return;
    }
    if (offer.readable && !offer.files.empty()) {
        pasteTransferFile(view, offer.files.front(), repeating);
    } else if (offer.readable && offer.text) {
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
    if (view.doc.working.selectionCount > 0) {
        view.doc.rikset();
    }
    readTransfer(view.doc, path, repeating);
    view.doc.updateAllViews();
}

} // namespace plandrax
