// Tests of the PNG writer: what Qt reads back is the picture, its size and its resolution.
#include "app/png_encoding.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace plandrax {
namespace {

TEST(PngEncoding, ReadsBackAsThePicture) {
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(517, 301)}) {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it is filled before anything is drawn.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QColor(12, 200, 99));
        painter.drawLine(0, 0, size.width(), size.height());
        // The integer divisions leave this box empty for the two small sizes; at 517 by 301 it
        // measures 258 by 100.
        painter.fillRect(QRect(1, 0, size.width() / 2, size.height() / 3), QColor(255, 0, 255));
        painter.end();
        // The two axes differ, about 96 and 300 dots per inch, so swapped axes would show.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(11811);
        const std::string png = encodePng(image);
        QImage read;
        ASSERT_TRUE(
            read.loadFromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG"));
        // The reader may choose another pixel format, and QImage's == compares formats too.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image);
        EXPECT_EQ(read.dotsPerMeterX(), 3780);
        EXPECT_EQ(read.dotsPerMeterY(), 11811);
    }
}

TEST(PngEncoding, NoPictureNoFile) {
    EXPECT_TRUE(encodePng(QImage()).empty());
}

} // namespace
} // namespace plandrax
