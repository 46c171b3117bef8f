// The whole paint of a view onto an image.
#include "display/qt/view_image.h"

#include "display/qt/text_font_resolver.h"
#include "platform/qt/painter_surface.h"

#include <QPainter>

namespace plandrax {

void paintViewImage(CPlandraxView& view, QSize size, QImage& image) {
    if (image.size() != size || image.format() != QImage::Format_RGB32) {
        image = QImage(size, QImage::Format_RGB32);
    }
    image.fill(Qt::white);
    uchar* const pixels = image.bits();
    const int bytesPerLine = int(image.bytesPerLine());
    QPainter painter(&image);
    PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
    // Each band paints through its own painter on an image over the same pixels, clipped to
    // its rows: the raster engine then sets every pixel of those rows as one whole paint does.
    const auto band = [&](int32_t index, int32_t count,
                          const std::function<void(Surface&)>& paint) {
        QImage rows(pixels, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32);
        QPainter rowsPainter(&rows);
        PainterSurface bandSurface(rowsPainter, size.width(), size.height(), rawFontFor);
        bandSurface.showRows(size.height() * index / count, size.height() * (index + 1) / count);
        paint(bandSurface);
    };
    view.OnDraw(surface, band, paintWorkers());
}

} // namespace plandrax
