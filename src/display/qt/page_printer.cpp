// One printed page of a drawing at true size.
#include "display/qt/page_printer.h"

#include "display/printing.h"
#include "display/qt/text_font_resolver.h"
#include "platform/qt/painter_surface.h"

#include <QPageLayout>
#include <QPainter>

namespace plandrax {
namespace {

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
    page.keepsCoverMap = false;
    page.options.thinAsMedium = shown.options.thinAsMedium;
    page.printRefLines = shown.printRefLines;
    page.paintBackground = shown.paintBackground;
    page.OnDraw(surface);
    return painter.end();
}

} // namespace plandrax
