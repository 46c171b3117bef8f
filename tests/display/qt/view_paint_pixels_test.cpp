// The whole paint of a mixed drawing onto an image, pixel for pixel, with the map it leaves.
#include "display/plandrax_view.h"
#include "display/qt/text_font_resolver.h"
#include "model/cover_map.h"
#include "platform/qt/painter_surface.h"
#include "tests/support/document_fixture.h"
#include "tests/support/map_cells.h"
#include "tests/support/mixed_view_drawing.h"
#include "tests/support/test_output.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace plandrax {
namespace {

uint64_t fnv(uint64_t hash, uint64_t value) {
    return (hash ^ value) * 1099511628211u;
}

class ViewPaintPixelsTest : public MixedViewTest {
protected:
    // Paints the whole view onto a 1920 x 1080 image at `zoom`.
    QImage paint(int32_t zoom, int32_t originX, int32_t originY) {
        QImage image(1920, 1080, QImage::Format_RGB32);
        image.fill(Qt::white);
        view->setPlace({zoom, originX, originY});
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
        view->OnDraw(surface);
        return image;
    }

    MapCells mapCells() const {
        return sheetCells(doc->viewState.coverMap, doc->sheet.sheetWidth, doc->sheet.sheetHeight);
    }

    // A hash of the coverage map and the tiny flags that the last paint left.
    uint64_t mapHash(const MapCells& cells) const {
        uint64_t hash = cellHash(cells);
        for (int32_t slot = 0; slot < doc->drawing.figureCount; ++slot) {
            hash = fnv(hash, doc->viewState.tinyFlag[size_t(slot)]);
        }
        return hash;
    }
};

// The pixels that differ in red over the reference in pale grey; `count` gets their number.
QImage differenceImage(const QImage& reference, const QImage& actual, int& count) {
    QImage difference(reference.size(), QImage::Format_RGB32);
    count = 0;
    for (int y = 0; y < reference.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(difference.scanLine(y));
        for (int x = 0; x < reference.width(); ++x) {
            const bool differs = ((rowA[x] ^ rowB[x]) & 0xFFFFFF) != 0;
            count += differs ? 1 : 0;
            const int grey = 255 - (255 - qGray(rowA[x])) / 4;
            out[x] = differs ? qRgb(255, 0, 0) : qRgb(grey, grey, grey);
        }
    }
    return difference;
}

// Saves `image` into the test's output folder and names the file.
std::string saved(const QImage& image, const std::string& name) {
    const std::string path = testOutputPath(name).string();
    image.save(QString::fromStdString(path));
    return path;
}

// The map is in sheet units: every view of the drawing leaves the same cells.
constexpr uint64_t MixedMapHash = 10160535104714899363u;

// Speed work on the paint must leave every cell as it was and the picture as it was. The
// pictures are compared with the reference images in tests/data/display/ allowing one pixel
// in 5000, since glyph rasterisation may differ in single pixels between machines;
// PLANDRAX_UPDATE_REFERENCES=1 writes new references.
TEST_F(ViewPaintPixelsTest, MixedDrawingPaintsTheSamePixelsAndMap) {
    struct Case {
        int32_t zoom, originX, originY, refMode;
        QRect region; // of the 1920 x 1080 view, compared with the reference
        const char* reference;
    };
    const Case cases[] = {
        // hairline pens, fills and the sheet's right edge
        {400, 0, 0, 0, {1200, 540, 480, 300}, "paint_whole_sheet.png"},
        // wide pens, arrows, visible dashes and a selected text
        {40, 1500, 1200, 0, {1200, 380, 480, 300}, "paint_close_up.png"},
        // pale colours beside the selection's
        {100, 2500, 1000, 1, {900, 0, 480, 300}, "paint_reference_mode.png"},
    };
    const QString folder = QStringLiteral(PLANDRAX_TEST_DATA "/display/");
    for (const Case& c : cases) {
        doc->viewState.refMode = c.refMode;
        const QImage image = paint(c.zoom, c.originX, c.originY).copy(c.region);
        const MapCells cells = mapCells();
        EXPECT_EQ(mapHash(cells), MixedMapHash)
            << c.reference << ": " << writeMapImage(cells, std::string("map_") + c.reference);
        if (qEnvironmentVariableIsSet("PLANDRAX_UPDATE_REFERENCES")) {
            image.save(folder + c.reference);
            continue;
        }
        const QImage reference = QImage(folder + c.reference).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(reference.size(), image.size()) << c.reference;
        int differing = 0;
        const QImage difference = differenceImage(reference, image, differing);
        EXPECT_LE(differing, image.width() * image.height() / 5000)
            << c.reference << ": " << differing
            << " pixels differ; the paint: " << saved(image, std::string("actual_") + c.reference)
            << "; the difference: " << saved(difference, std::string("diff_") + c.reference);
    }
}

} // namespace
} // namespace plandrax
