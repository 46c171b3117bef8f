// The whole paint of a view onto its image: painted in bands side by side, the same pixels
// and side effects as one pass.
#include "display/paint_workers.h"
#include "display/qt/text_font_resolver.h"
#include "display/qt/view_image.h"
#include "platform/qt/painter_surface.h"
#include "tests/support/map_cells.h"
#include "tests/support/mixed_view_drawing.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace plandrax {
namespace {

// What a paint leaves besides its pixels.
struct PaintEffects {
    MarkBox markBox, textMarkBox;
    std::array<Point, 8> handlePoints;
    Point pivot;
    int32_t painted = 0;
    uint64_t map = 0; // the cells, which only the first band's pass feeds
    bool operator==(const PaintEffects&) const = default;
};

// Draws every figure, wherever it lies.
class UnculledSurface : public PainterSurface {
public:
    using PainterSurface::PainterSurface;
    std::optional<SheetArea> shownSheet() const override { return std::nullopt; }
};

class ViewImageTest : public MixedViewTest {
protected:
    PaintEffects effects() const {
        return {view->markBox,
                view->textMarkBox,
                view->handlePoints,
                {doc->pointer.pivotX, doc->pointer.pivotY},
                doc->program.paintedCount,
                cellHash(sheetCells(doc->viewState.coverMap, doc->sheet.sheetWidth,
                                    doc->sheet.sheetHeight))};
    }

    QImage unculled(QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        UnculledSurface surface(painter, image.width(), image.height(), rawFontFor);
        view->OnDraw(surface);
        return image;
    }
};

// Each band culls the figures that lie wholly outside its rows: what it leaves out draws
// nothing there.
TEST_F(ViewImageTest, BandsPaintWhatOnePassOfEveryFigurePaints) {
    struct Case {
        int32_t zoom, originX, originY, refMode, selected;
        QSize size;
    };
    const Case cases[] = {
        {400, 0, 0, 0, 3, {1920, 1080}},        // the whole sheet, a group and two loose figures
        {417, -37, 113, 0, 1, {1920, 1080}},    // one selected figure: its handles and pivot
        {40, 1500, 1200, 0, 3, {1920, 1080}},   // wide pens, dashes and texts close up
        {100, 2500, 1000, 1, 3, {1920, 1080}},  // reference lines edited
        {150, 1000, 500, -1, 3, {1920, 1080}},  // reference lines hidden
        {233, 2501, 999, 0, 0, {1280, 1023}},   // nothing selected, rows that do not share out
        {73, 700, 300, 0, 2, {1919, 200}},      // a client too low for more than two bands
        {1000, -500, -300, 0, 3, {1920, 1080}}, // beyond the sheet's corner
        {12, 3000, 2000, 0, 3, {1920, 1080}}    // texts larger than a band
    };
    const int32_t selected = doc->working.selectionCount;
    for (const Case& c : cases) {
        doc->working.selectionCount = c.selected;
        doc->viewState.refMode = c.refMode;
        view->setPlace({c.zoom, c.originX, c.originY});
        const QImage expected = unculled(c.size);
        const PaintEffects expectedEffects = effects();
        QImage banded;
        paintViewImage(*view, c.size, banded);
        ASSERT_EQ(banded.size(), expected.size());
        int32_t differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(banded.constScanLine(y));
            differing +=
                int32_t(std::mismatch(a, a + expected.width(), b).first != a + expected.width());
        }
        EXPECT_EQ(differing, 0) << "rows differ at zoom " << c.zoom << ", " << c.originX << ", "
                                << c.originY;
        EXPECT_EQ(effects(), expectedEffects) << "zoom " << c.zoom;
    }
    doc->working.selectionCount = selected;
}

// As the application ends the workers stop and the fonts go; a paint after that starts the
// workers again, makes its fonts anew and paints the same pixels.
TEST_F(ViewImageTest, APaintAfterTheWorkersStoppedAndTheFontsWentPaintsTheSame) {
    view->setPlace({40, 1500, 1200}); // texts close up
    const QSize size(1920, 1080);
    QImage before;
    paintViewImage(*view, size, before);
    stopPaintWorkers();
    releaseGlyphFonts();
    QImage after;
    paintViewImage(*view, size, after);
    EXPECT_TRUE(after == before);
}

} // namespace
} // namespace plandrax
