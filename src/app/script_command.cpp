// The "--script SCRIPT [FILE]" command.
#include "app/script_command.h"

#include "app/export_image_command.h"
#include "app/png_encoding.h"
#include "display/paint_workers.h"
#include "display/qt/text_font_resolver.h"
#include "display/qt/view_image.h"
#include "files/safe_save.h"
#include "script/script_runner.h"

#include <QGuiApplication>

namespace plandrax {
namespace {

// The pictures of "export-png" have the command line's default resolution.
constexpr int PngDpi = 96;

} // namespace

// Paints into the canvas's own image, so a reference taken from image() shows the latest paint.
void OffscreenCanvas::paint(CPlandraxView& view, Extent client) {
    paintViewImage(view, QSize(client.width, client.height), image_);
}

std::optional<std::string> OffscreenCanvas::exportPng(CPlandraxDoc& doc, const std::string& path) {
    const QImage image = paintSheetImage(doc, doc.host, PngDpi);
    // encodePng turns a null image into an empty string, so without this check an empty picture
    // would go to safeSave.
    if (image.isNull()) {
        return "not enough memory for a picture of " + std::to_string(PngDpi) + " dpi";
    }
    return safeSave(path, encodePng(image));
}

std::optional<std::string> OffscreenCanvas::exportPdf(CPlandraxDoc& doc, const std::string& path) {
    QByteArray pdf;
    if (!printToPdf(doc, doc.host, pdf)) {
        return "the PDF page could not be made";
    }
    // The size is passed along because PDF data may hold zero bytes, which would end a plain C
    // string early.
    return safeSave(path, {pdf.constData(), size_t(pdf.size())});
}

int runScriptCommand(const std::vector<std::string>& operands, std::ostream& out,
                     std::ostream& err) {
    // Declared before the canvas, so that it is destroyed after the canvas and its image.
    const auto app = startHeadlessQt();
    installFaceSubstitutions();
    OffscreenCanvas canvas;
    // The script operand is read unchecked and must be present; with one operand the drawing is
    // nullopt, and operands past the second are ignored.
    const std::optional<std::string> drawing =
        operands.size() > 1 ? std::optional(operands[1]) : std::nullopt;
    const int code = runScript(operands[0], drawing, canvas, out, err);
    // The glyph fonts go before the application: the workers' with their threads, then ours.
    stopPaintWorkers();
    releaseGlyphFonts();
    return code;
}

} // namespace plandrax
