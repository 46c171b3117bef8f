// One printed page of a drawing at true size.
#include "display/qt/page_printer.h"

#include "display/printing.h"
#include "display/qt/text_font_resolver.h"
#include "files/printed_file.h"
#include "platform/qt/painter_surface.h"

#include <cstdio>

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace plandrax {
namespace {

// Prints a drawing by painting it through a temporary view onto a paged device. The page layout
// has to be set before painting begins, which printDrawing does itself and other callers of
// paintPrintedPage must do first. For a print to a file, the output name is switched to a scratch
// file during the painting and the result is then moved to its target.
QPageSize pageSizeOf(PaperSize size) {
    switch (size) {
    case PaperSize::A3:
        return QPageSize(QPageSize::A3);
    case PaperSize::A2:
        return QPageSize(QPageSize::A2);
    default:
        return QPageSize(QPageSize::A4);
    }
}

} // namespace

void setPrintedPage(QPagedPaintDevice& device, int32_t paperKind) {
    const PrintPaper paper = printPaperOf(paperKind);
    QPageLayout layout(pageSizeOf(paper.size),
                       paper.portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
    // Full page mode puts the origin at the paper's corner instead of inside the margins.
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
}

bool paintPrintedPage(QPagedPaintDevice& device, const CPlandraxView& shown) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    PainterSurface surface = PainterSurface::printer(painter, device.width(), device.height(),
                                                     device.logicalDpiX(), rawFontFor);
    // A view of its own, so that the page leaves the shown view's marks and map alone.
    CPlandraxView page(shown.doc, shown.host, shown.viewId);
    // With the map off, paintSlots neither starts a rebuild nor adds figures to one. Of the shown
    // view's options only thinAsMedium is copied; the rest keep their defaults or are set by
    // OnDraw.
    page.keepsCoverMap = false;
    page.options.thinAsMedium = shown.options.thinAsMedium;
    page.printRefLines = shown.printRefLines;
    page.paintBackground = shown.paintBackground;
    page.OnDraw(surface);
    // Ended explicitly, so that the result can be returned and the output is finished before the
    // caller moves or removes the file.
    return painter.end();
}

void printDrawing(QPrinter& printer, const CPlandraxView& shown) {
    // The page is forced to the drawing's paper again: the print dialog may have offered
    // another.
    setPrintedPage(printer, shown.doc.sheet.paperKind);
    const QString chosen = printer.outputFileName();
    // An empty file name means a real printer, so there is no file to protect.
    if (chosen.isEmpty()) {
        paintPrintedPage(printer, shown);
        return;
    }
    const std::string target = chosen.toStdString();
    std::string error;
    const auto scratch = newPrintScratch(target, error);
    if (!scratch) {
        shown.host.tell(error, MessageIcon::Stop);
        return;
    }
    // The name has to change before the painter begins, as a printer does not take a new one while
    // it is printing.
    printer.setOutputFileName(QString::fromStdString(*scratch));
    const bool painted = paintPrintedPage(printer, shown);
    // Restored on success and failure alike, so the printer object does not keep the scratch name.
    printer.setOutputFileName(chosen);
    if (!painted) {
        // The scratch file may be incomplete; the chosen file has not been touched at this point.
        std::remove(scratch->c_str());
        shown.host.tell(printNotWritten(target), MessageIcon::Stop);
    } else if (const auto failure = placePrintedFile(*scratch, target)) {
        shown.host.tell(*failure, MessageIcon::Stop);
    }
}

} // namespace plandrax
