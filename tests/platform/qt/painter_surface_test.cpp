// Tests of the QPainter surface: the sheet mapping, the AND mix, hatch gaps, arcs and texts.
#include "display/qt/text_font_resolver.h"
#include "model/settings.h"
#include "platform/qt/painter_surface.h"

#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <vector>

#include <QImage>
#include <QPainter>

namespace plandrax {
namespace {

// A white 200 x 100 image painted at zoom 100 (one sheet unit per pixel), origin (0, 0).
class PainterSurfaceTest : public ::testing::Test {
protected:
    QImage image{200, 100, QImage::Format_RGB32};
    void SetUp() override { image.fill(Qt::white); }

    template <typename Draw> void draw(Draw&& drawing) {
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
        surface.setScreenMapping(100, 0, 0);
        drawing(surface);
    }
    // The pixel of sheet point (x, y).
    QRgb sheetPixel(int x, int y) const { return image.pixel(x, image.height() - y); }
    int darkPixels(QRect area) const {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(PainterSurfaceTest, SheetUnitsMapWithYUp) {
    draw([](Surface& s) {
        s.setPen({Black, 1});
        s.line({20, 30}, {120, 30});
    });
    EXPECT_EQ(qGray(sheetPixel(70, 30)), 0);
    EXPECT_EQ(qGray(sheetPixel(70, 40)), 255);
    EXPECT_EQ(qGray(sheetPixel(10, 30)), 255);
}

TEST_F(PainterSurfaceTest, AndMixKeepsBlackUnderColour) {
    draw([](Surface& s) {
        s.setPen({Black, 1});
        s.line({100, 0}, {100, 100});
        s.setMixMode(MixMode::And);
        s.setPen({{0, 255, 255}, 3});
        s.line({0, 50}, {200, 50});
    });
    EXPECT_EQ(sheetPixel(100, 50), qRgb(0, 0, 0));
    EXPECT_EQ(sheetPixel(50, 50), qRgb(0, 255, 255));
}

// Black under AND is painted as a copy on opaque images only: where pixels have alpha, AND
// keeps a transparent pixel transparent.
TEST(PainterSurfaceAnd, BlackKeepsTheAlphaOfTheGround) {
    const struct {
        QImage::Format format;
        QRgb ground;
        QRgb expected;
    } cases[] = {
        {QImage::Format_RGB32, qRgb(0, 255, 255), qRgb(0, 0, 0)},
        {QImage::Format_ARGB32_Premultiplied, qRgb(0, 255, 255), qRgb(0, 0, 0)},
        {QImage::Format_ARGB32_Premultiplied, qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        QImage image(20, 20, c.format);
        image.fill(c.ground);
        {
            QPainter painter(&image);
            PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
            surface.setScreenMapping(100, 0, 0);
            surface.setMixMode(MixMode::And);
            surface.setPen({Black, 3});
            surface.line({0, 10}, {20, 10});
            surface.setBrush({BrushStyle::Solid, Black});
            const Point box[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
            surface.fillPolygon(box);
        }
        EXPECT_EQ(image.pixel(10, 10), c.expected) << c.format;
        EXPECT_EQ(image.pixel(5, 15), c.expected) << c.format;
        EXPECT_EQ(image.pixel(15, 15), c.ground) << c.format;
    }
}

// A box outline under AND, which the surface draws in clipped parts, has the pixels of one
// draw by the painter, for hairlines and wide pens.
TEST(PainterSurfaceAnd, ABoxOutlineHasThePixelsOfOneDraw) {
    const struct {
        int32_t zoom;
        int32_t width;
        Point a, b;
    } cases[] = {
        {100, 1, {3, 5}, {290, 190}},  {100, 7, {-20, 40}, {250, 330}},
        {37, 1, {10, 11}, {800, 500}}, {250, 3, {5, 3}, {700, 480}},
        {100, 1, {50, 20}, {60, 180}},
    };
    const Pen under{Black, 1, PenStyle::Dot};
    for (const auto& c : cases) {
        QImage surfaceImage(300, 200, QImage::Format_RGB32);
        surfaceImage.fill(Qt::white);
        QImage painterImage = surfaceImage;
        const Pen pen{{0, 255, 255}, c.width};
        {
            QPainter painter(&surfaceImage);
            PainterSurface surface(painter, 300, 200, rawFontFor);
            surface.setScreenMapping(c.zoom, 0, 0);
            surface.setPen(under);
            surface.line({0, 0}, {2000, 1300});
            surface.setMixMode(MixMode::And);
            surface.setPen(pen);
            surface.rectangle(c.a, c.b);
        }
        {
            QPainter painter(&painterImage);
            PainterSurface surface(painter, 300, 200, rawFontFor);
            surface.setScreenMapping(c.zoom, 0, 0);
            surface.setPen(under);
            surface.line({0, 0}, {2000, 1300});
            surface.setPen(pen);
            surface.line({-9000, -9000}, {-9000, -9000}); // selects the pen and mapping
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            painter.drawRect(QRectF(c.a.x, c.a.y, c.b.x - c.a.x, c.b.y - c.a.y));
        }
        EXPECT_EQ(surfaceImage, painterImage) << c.zoom << " " << c.width;
    }
}

TEST_F(PainterSurfaceTest, HatchGapsLeaveWhatIsUnder) {
    draw([](Surface& s) {
        s.setPen({Black, 1});
        s.line({100, 0}, {100, 100});
        s.setMixMode(MixMode::And);
        s.setBrush({BrushStyle::Horizontal, {237, 125, 49}});
        const Point box[] = {{20, 10}, {180, 10}, {180, 90}, {20, 90}};
        s.fillPolygon(box);
    });
    int white = 0;
    int orange = 0;
    for (int y = 15; y < 85; ++y) {
        EXPECT_EQ(sheetPixel(100, y), qRgb(0, 0, 0));
        white += sheetPixel(50, y) == qRgb(255, 255, 255) ? 1 : 0;
        orange += sheetPixel(50, y) == qRgb(237, 125, 49) ? 1 : 0;
    }
    EXPECT_GT(white, 40);
    EXPECT_GT(orange, 5);
}

// Strokes after a fill, and on a painter that came with a brush, outline without filling.
TEST_F(PainterSurfaceTest, StrokesNeverFill) {
    QPainter painter(&image);
    painter.setBrush(Qt::black);
    PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
    surface.setScreenMapping(100, 0, 0);
    surface.setPen({Black, 1});
    surface.arc({10, 10}, {50, 50}, {10, 10}, {10, 10});
    surface.setBrush({BrushStyle::Solid, Black});
    const Point box[] = {{150, 10}, {190, 10}, {190, 50}, {150, 50}};
    surface.fillPolygon(box);
    surface.setBrush({});
    surface.arc({70, 10}, {110, 50}, {70, 10}, {70, 10});
    surface.bezier({10, 90}, {40, 60}, {70, 60}, {100, 90});
    surface.rectangle({120, 60}, {190, 95});
    painter.end();
    EXPECT_EQ(sheetPixel(30, 30), qRgb(255, 255, 255));
    EXPECT_EQ(sheetPixel(90, 30), qRgb(255, 255, 255));
    EXPECT_EQ(sheetPixel(55, 80), qRgb(255, 255, 255));
    EXPECT_EQ(sheetPixel(155, 78), qRgb(255, 255, 255));
    EXPECT_EQ(sheetPixel(170, 30), qRgb(0, 0, 0));
}

TEST_F(PainterSurfaceTest, ArcRunsCounterClockwiseFromStartToEnd) {
    draw([](Surface& s) {
        s.setPen({Black, 1});
        // Centre (100, 50), radius 40, from the ray toward +x to the ray toward +y.
        s.arc({60, 10}, {140, 90}, {200, 50}, {100, 200});
    });
    EXPECT_GT(darkPixels(QRect(100, 5, 45, 45)), 40); // top-right quarter
    EXPECT_EQ(darkPixels(QRect(55, 52, 44, 45)), 0);  // bottom-left quarter
    EXPECT_EQ(darkPixels(QRect(55, 5, 44, 44)), 0);   // top-left quarter
}

TEST_F(PainterSurfaceTest, TextStaysInItsCellBox) {
    installFaceSubstitutions();
    draw([](Surface& s) {
        TextStyle style;
        style.face = DefaultFontFace;
        style.height = 40;
        style.averageWidth = 20;
        style.escapement = 3600;
        const int32_t advances[] = {20, 20, 20, 20};
        s.text({10, 90}, "\x88\xa4\x82\xa0", advances, style); // "愛あ"
    });
    // The cell box runs from sheet (10, 90) to (90, 50): pixels x 10..90, y 10..50.
    EXPECT_GT(darkPixels(QRect(10, 10, 80, 40)), 100);
    EXPECT_EQ(darkPixels(QRect(0, 0, 200, 8)), 0);
    EXPECT_EQ(darkPixels(QRect(0, 53, 200, 47)), 0);
    EXPECT_EQ(darkPixels(QRect(93, 0, 107, 100)), 0);
}

// A text turned any way across the edges of a small image, or of a band of its rows, is drawn
// there whenever it inks that part of a large image in which it lies whole: plain texts, and
// wide glyphs packed at a tenth of their width, whose last glyph overhangs the cell row by far
// more than a cell height.
TEST(PainterSurfaceText, TextsAcrossTheEdgesAreDrawn) {
    installFaceSubstitutions();
    const auto inks = [](const QImage& image, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    return true;
                }
            }
        }
        return false;
    };
    struct Case {
        int32_t averageWidth;
        int32_t advance;
        int32_t minimumInked;
    };
    for (const Case c : {Case{20, 20, 60}, Case{80, 8, 20}}) {
        TextStyle style;
        style.face = DefaultFontFace;
        style.height = 40;
        style.averageWidth = c.averageWidth;
        const std::vector<int32_t> advances(6, c.advance);
        const auto paintText = [&](QImage& image, Point origin, std::optional<int32_t> bandTop,
                                   Point reference) {
            image.fill(Qt::white);
            QPainter painter(&image);
            PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
            if (bandTop) {
                surface.showRows(*bandTop, *bandTop + 30);
            }
            surface.setScreenMapping(100, origin.x, origin.y);
            surface.text(reference, "\x88\xa4\x82\xa0Wg", advances, style); // "愛あWg"
        };
        // Sheet (200, 150) maps to the bottom-left corner of the small image, row 350 of the
        // large.
        QImage whole(600, 500, QImage::Format_RGB32);
        QImage part(200, 100, QImage::Format_RGB32);
        int32_t inked = 0;
        for (const int32_t escapement : {3600, 900, 1800, 2700, 3150, 450}) {
            style.escapement = escapement;
            for (int32_t x = 110; x <= 490; x += 38) {
                for (int32_t y = 90; y <= 410; y += 40) {
                    paintText(whole, {0, 0}, std::nullopt, {x, y});
                    if (inks(whole, QRect(200, 250, 200, 100))) {
                        ++inked;
                        paintText(part, {200, 150}, std::nullopt, {x, y});
                        EXPECT_TRUE(inks(part, part.rect()))
                            << c.averageWidth << " " << escapement << " " << x << " " << y;
                    }
                    if (inks(whole, QRect(200, 280, 200, 30))) {
                        paintText(part, {200, 150}, 30, {x, y});
                        EXPECT_TRUE(inks(part, QRect(0, 30, 200, 30)))
                            << c.averageWidth << " " << escapement << " " << x << " " << y;
                    }
                }
            }
        }
        EXPECT_GT(inked, c.minimumInked) << c.averageWidth;
    }
}

// The part of the sheet a screen mapping shows, four pixels wider on every side; a surface
// without a mapping and a printer cannot tell.
TEST_F(PainterSurfaceTest, ShownSheetIsWhatTheMappingShows) {
    QPainter painter(&image);
    PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
    EXPECT_FALSE(surface.shownSheet());
    surface.setScreenMapping(200, 1000, 500); // two sheet units a pixel
    const std::optional<SheetArea> shown = surface.shownSheet();
    ASSERT_TRUE(shown);
    EXPECT_DOUBLE_EQ(shown->minX, 992);
    EXPECT_DOUBLE_EQ(shown->maxX, 1408);
    EXPECT_DOUBLE_EQ(shown->minY, 492);
    EXPECT_DOUBLE_EQ(shown->maxY, 708);
    PainterSurface page = PainterSurface::printer(painter, 200, 100, 254, rawFontFor);
    page.setPrinterMapping();
    EXPECT_FALSE(page.shownSheet());
}

TEST(PrinterSurface, OneSheetUnitIsATenthOfAMillimetre) {
    // A page 60 mm x 30 mm at 254 dots per inch: ten dots per millimetre.
    QImage page(600, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        PainterSurface surface = PainterSurface::printer(painter, 600, 300, 254, rawFontFor);
        EXPECT_TRUE(surface.isPrinter());
        surface.setPrinterMapping();
        surface.setPen({Black, 1});
        surface.line({50, 100}, {550, 100}); // 50 mm, 10 mm above the bottom edge
    }
    int first = -1, last = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (qGray(page.pixel(x, 200)) < 160) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    EXPECT_NEAR(first, 50, 1);
    EXPECT_NEAR(last - first + 1, 500, 1);
}

TEST(TextFontResolver, MissingFacesGetTheJapaneseFallback) {
    const QString fallback = japaneseFallbackFamily();
    EXPECT_EQ(familyForFace(DefaultFontFace), fallback);
    EXPECT_EQ(familyForFace("No Such Face Here"), fallback);
    EXPECT_TRUE(rawFontFor(DefaultFontFace, 40).supportsCharacter(QChar(0x611B))); // 愛
}

} // namespace
} // namespace plandrax
