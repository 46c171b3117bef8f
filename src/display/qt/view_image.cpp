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
    QPainter painter(&image);
    PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
    view.OnDraw(surface);
}

} // namespace plandrax
