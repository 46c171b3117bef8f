// The headless "--export-png" and "--export-pdf" commands: a drawing as a picture or a page.
#include "app/export_image_command.h"

#include "app/png_encoding.h"
#include "display/plandrax_view.h"
#include "display/qt/page_printer.h"
#include "display/qt/text_font_resolver.h"
#include "model/figure_codec.h"
#include "platform/qt/painter_surface.h"
#include "platform/scripted_host.h"
#include "shell/headless_document.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace plandrax {

std::unique_ptr<QGuiApplication> startHeadlessQt() {
    if (QGuiApplication::instance()) {
        return nullptr;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "plandrax";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

namespace {

bool drawsText(const CPlandraxDoc& doc) {
    Figure f;
    for (int32_t slot = 0; slot < doc.drawing.figureCount; ++slot) {
        if (doc.drawing.slotGroup[size_t(slot)] >= 0) {
            const FigureKind kind = decodeFigure(doc.drawing.figureTexts[size_t(slot)], f);
            if (kind == KindText || kind == KindDimension) {
                return true;
            }
        }
    }
    return false;
}

// A display-less Qt and the drawing to export, read as the program opens drawings.
struct ExportSession {
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<HeadlessDocument> opened;
};

// Starts the session with the drawing of `path`; false (err told) when it cannot be read.
bool openForExport(ExportSession& session, const std::string& path, std::ostream& err) {
    session.opened = openHeadless(path, err);
    if (!session.opened->result) {
        return false;
    }
    if (drawsText(*session.opened->doc)) {
        session.app = startHeadlessQt();
        installFaceSubstitutions();
    }
    session.opened->doc->viewState.viewReady = 1;
    return true;
}

} // namespace

QImage paintSheetImage(CPlandraxDoc& doc, Host& host, int dpi) {
    const double pixelsPerUnit = dpi / 254.0;
    const int width = int(std::ceil(doc.sheet.sheetWidth * pixelsPerUnit)) + 1;
    const int height = int(std::ceil(doc.sheet.sheetHeight * pixelsPerUnit)) + 1;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return image; // not enough memory for the picture
    }
    image.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    CPlandraxView view(doc, host);
    view.keepsCoverMap = false;
    const ViewPlace kept = view.place();
    view.setPlace({std::max(1, int(std::lround(25400.0 / dpi))), 0, 0});
    QPainter painter(&image);
    // A surface maps y = 0 to the row just below its height, as the screen does; one row less
    // puts the sheet's bottom edge on the picture's last row.
    PainterSurface surface(painter, width, height - 1, rawFontFor);
    surface.setFixedScale(pixelsPerUnit);
    view.OnDraw(surface);
    view.setPlace(kept);
    return image;
}

// Prints the drawing as a PDF page into `pdf`, held in memory: no file but the target is ever
// written, and that only through the safe save. False when the page could not be made.
bool printToPdf(CPlandraxDoc& doc, Host& host, QByteArray& pdf) {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setTitle(QStringLiteral("Plandrax"));
    setPrintedPage(writer, doc.sheet.paperKind);
    return paintPrintedPage(writer, CPlandraxView(doc, host));
}

int runExportPngCommand(const std::string& in, const std::string& out, int dpi, std::ostream& err) {
    ExportSession session;
    if (!openForExport(session, in, err)) {
        return 1;
    }
    const QImage image = paintSheetImage(*session.opened->doc, session.opened->host, dpi);
    if (image.isNull()) {
        err << "plandrax: not enough memory for a picture of " << dpi << " dpi\n";
        return 1;
    }
    return writeHeadlessOutput(out, encodePng(image), err) ? 0 : 1;
}

int runExportPdfCommand(const std::string& in, const std::string& out, std::ostream& err) {
    ExportSession session;
    if (!openForExport(session, in, err)) {
        return 1;
    }
    QByteArray pdf;
    if (!printToPdf(*session.opened->doc, session.opened->host, pdf)) {
        err << "plandrax: the PDF page could not be made\n";
        return 1;
    }
    return writeHeadlessOutput(out, {pdf.constData(), size_t(pdf.size())}, err) ? 0 : 1;
}

} // namespace plandrax
