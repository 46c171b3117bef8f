// Widget tests of the drawing view in its window: opened drawings show their figures, the
// zoom commands, wheel and scroll bars move the sheet, the overlay leaves the kept paint
// alone, the status panes and guide window follow, and closing asks before losing changes.
#include "app/child_frame.h"
#include "app/command_actions.h"
#include "app/main_frame.h"
#include "app/plandrax_app.h"
#include "app_test_support.h"
#include "interaction/qt/flot.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "model/figure_codec.h"
#include "platform/qt/painter_surface.h"
#include "res/command_table.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Drives one drawing window through the program's own commands and checks the result in the paint
// the view keeps. Tests begin with start(), since the main frame and the active view exist only
// after it, then take the view from paintedView(), which waits for the start-up fit and paints at
// once so that later pixel reads and paint counts are current. Pixel checks go from sheet
// positions through pixelOf() to isDarkNear(). Commands run as the main frame's actions, while
// wheel events are sent straight to the viewport.
struct DrawingViewTest : AppTest {
    CMainFrame& frame() { return *app->mainFrame(); }
    void trigger(int command) { frame().actions().action(command)->trigger(); }

    // The active view once its start-up fit has painted it.
    PlandraxViewWidget& paintedView() {
        EXPECT_NE(app->activeView(), nullptr);
        PlandraxViewWidget& view = fittedView();
        view.viewport()->repaint(); // the fit asked for a full paint
        return view;
    }
};

// The client pixel of a sheet position in the view's last paint.
QPoint pixelOf(PlandraxViewWidget& view, Point p) {
    // The zoom is the number of sheet units per 100 pixels, and sheet y grows upward from the
    // bottom edge while image y grows downward. With origin (0, 0), zoom 250 and an image 600
    // high, sheet (500, 1000) lands on pixel (200, 200). The division drops fractions, so a result
    // can be a pixel off.
    const CPlandraxDoc& doc = view.view().doc;
    const int height = view.paintedImage().height();
    return {(p.x - doc.viewState.originX) * 100 / doc.viewState.zoom,
            height - (p.y - doc.viewState.originY) * 100 / doc.viewState.zoom};
}

bool isDarkNear(const QImage& image, QPoint at) {
    // Looks one pixel above and below as well, to absorb the rounding in pixelOf(). Positions
    // outside the image count as not dark, and so does the cyan sheet border, whose grey is 167.
    for (int dy = -1; dy <= 1; ++dy) {
        const QPoint p = at + QPoint(0, dy);
        if (image.rect().contains(p) && qGray(image.pixel(p)) < 128) {
            return true;
        }
    }
    return false;
}

// Non-white pixels lie along the first figure, a line, and none a little above it.
void expectFirstLineShown(PlandraxViewWidget& view) {
    CPlandraxDoc& doc = view.view().doc;
    Figure line;
    decodeFigure(doc.drawing.figureTexts[0], line);
    ASSERT_EQ(line.kind, KindLine);
    const QImage& image = view.paintedImage();
    // Takes the seven inner eighths and leaves out the ends. For the line (100, 200)-(900, 200)
    // the first point is (200, 200). The look 12 pixels higher shows that the area is not simply
    // dark all over; it suits level lines, as a steep one would be dark there too.
    for (int i = 1; i < 8; ++i) {
        const Point p{line.x1 + (line.x2 - line.x1) * i / 8, line.y1 + (line.y2 - line.y1) * i / 8};
        EXPECT_TRUE(isDarkNear(image, pixelOf(view, p))) << p.x << "," << p.y;
        EXPECT_FALSE(isDarkNear(image, pixelOf(view, p) - QPoint(0, 12)));
    }
}

TEST_F(DrawingViewTest, NewDrawingIsFittedWithItsSheetBorderAndGuideText) {
    start();
    PlandraxViewWidget& view = paintedView();
    const CPlandraxDoc& doc = view.view().doc;
    EXPECT_EQ(view.view().place(),
              fitWholeSheet({doc.sheet.sheetWidth, doc.sheet.sheetHeight},
                            {view.viewport()->width(), view.viewport()->height()}));
    // Sheet (0, 0) is the lower left corner, so ten pixels above it lies on the left border, which
    // is cyan.
    const QPoint corner = pixelOf(view, {0, 0});
    EXPECT_EQ(view.paintedImage().pixel(corner.x(), corner.y() - 10), qRgb(0, 255, 255));
    const QString guide = QString::fromStdString(doc.viewState.guideText);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return app->guideWindow()->guideLabel()->text() == guide; }, 10000));
}

TEST_F(DrawingViewTest, OpenedDrawingShowsItsLineAndKeepsItThroughSaveAndReopen) {
    const fs::path path = folder / "plan.plc";
    savedDrawing(host, path);
    start(path);
    expectFirstLineShown(paintedView());
    frame().refreshStatus();
    EXPECT_EQ(frame().countPane()->text(), QStringLiteral("図形数:1"));
    // With the file gone, finding it again after the save proves that the command wrote it.
    fs::remove(path);
    trigger(CmdSave);
    ASSERT_TRUE(fs::exists(path));
    app->activeChild()->closeQuietly();
    // Deferred deletes otherwise wait for the event loop; delivering them here removes the old
    // window before the file is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(app->openFile(path.string()));
    PlandraxViewWidget& reopened = paintedView();
    EXPECT_EQ(reopened.view().doc.drawing.figureCount, 1);
    expectFirstLineShown(reopened);
}

// A DXF file named on the command line goes the same way as a drawing file and must give a line as
// its first figure.
TEST_F(DrawingViewTest, DxfFileShowsItsLine) {
    start(PLANDRAX_TEST_DATA "/app/one_line.dxf");
    expectFirstLineShown(paintedView());
}

TEST_F(DrawingViewTest, ZoomCommandsRepaintAndReport) {
    start();
    PlandraxViewWidget& view = paintedView();
    CPlandraxDoc& doc = view.view().doc;
    for (int command : {CmdFitWholeSheet, CmdZoomIn, CmdZoomOut, CmdZoom100, CmdZoom200}) {
        EXPECT_TRUE(frame().actions().action(command)->isEnabled()) << command;
    }
    const int32_t fitted = doc.viewState.zoom;
    // Counted before the command, so that a paint made while it runs is included.
    int paints = view.fullPaintCount();
    trigger(CmdZoomIn);
    EXPECT_EQ(doc.viewState.zoom, fitted - 50);
    EXPECT_EQ(frame().statusBar()->currentMessage().toStdString(), pixelSizeText(fitted - 50));
    EXPECT_TRUE(repainted(view, paints));
    frame().refreshStatus();
    // The percentage is 25000 / zoom in whole numbers: zoom 250 reads 100 %, 125 reads 200 % and
    // 350 reads 71 %.
    EXPECT_EQ(frame().zoomPane()->text(),
              QStringLiteral("表示倍率:%1 %").arg(25000 / (fitted - 50)));
    trigger(CmdZoom100);
    EXPECT_EQ(doc.viewState.zoom, 250);
    trigger(CmdZoom200);
    EXPECT_EQ(doc.viewState.zoom, 125);
    paints = view.fullPaintCount();
    trigger(CmdFitWholeSheet);
    EXPECT_EQ(doc.viewState.zoom, fitted);
    EXPECT_TRUE(repainted(view, paints));
}

void turnWheel(PlandraxViewWidget& view, int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at(100, 50);
    // The angle delta is in eighths of a degree, so 120 is one notch of a common wheel; the pixel
    // delta stays empty. sendEvent() returns after the event is handled, which lets the caller
    // check the view directly.
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

TEST_F(DrawingViewTest, WheelZoomsWithCtrlAndPansOtherwise) {
    start();
    PlandraxViewWidget& view = paintedView();
    CPlandraxDoc& doc = view.view().doc;
    const ViewPlace fitted = view.view().place();
    turnWheel(view, -120, Qt::ControlModifier);
    const Extent client{view.viewport()->width(), view.viewport()->height()};
    // The pointer position (100, 50) must match the one turnWheel() uses, as the expected place
    // depends on it.
    EXPECT_EQ(view.view().place(), zoomAtPointer(fitted, client, 100, 50, true));
    // Zooming at the pointer clears the offset that fittedView() waits for, so that helper would
    // run into its time limit if called after this.
    EXPECT_EQ(view.view().placeOffset, 0);
    EXPECT_EQ(frame().statusBar()->currentMessage().toStdString(),
              pixelSizeText(doc.viewState.zoom));
    const ViewPlace zoomed = view.view().place();
    turnWheel(view, 120, Qt::NoModifier);
    // A notch moves the sheet by 100 pixels, which is exactly one zoom value in sheet units.
    EXPECT_EQ(doc.viewState.originY, zoomed.originY + zoomed.zoom);
    turnWheel(view, -120, Qt::ShiftModifier);
    EXPECT_EQ(doc.viewState.originX, zoomed.originX + zoomed.zoom);
}

TEST_F(DrawingViewTest, ScrollBarsFollowTheSectionAndMoveIt) {
    start();
    PlandraxViewWidget& view = paintedView();
    CPlandraxDoc& doc = view.view().doc;
    trigger(CmdZoom200); // the sheet is larger than the window
    view.viewport()->repaint();
    EXPECT_EQ(view.horizontalScrollBar()->pageStep(), view.view().scrollBars.horizontalPage);
    const int32_t x = doc.viewState.originX;
    const int32_t y = doc.viewState.originY;
    view.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A step is 50 pixels; at zoom 125 that is 62 sheet units after the fraction is dropped.
    EXPECT_EQ(doc.viewState.originX, x + 125 * 50 / 100);
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Scroll bar values grow downward and sheet y grows upward, so paging forward lowers the
    // origin.
    EXPECT_EQ(doc.viewState.originY, y - 125 * 50 / 100);
}

TEST_F(DrawingViewTest, OverlayIsDrawnOverTheKeptPaintWithoutPaintingAgain) {
    start();
    PlandraxViewWidget& view = paintedView();
    const int paints = view.fullPaintCount();
    const Point a{500, 1000};
    const Point b{2000, 1000};
    view.setOverlay([&](Surface& surface) {
        surface.setPen({.colour = Black, .width = 10});
        surface.line(a, b);
    });
    view.updateOverlay();
    // Leaves time for the overlay's own update to be painted; had it caused a full paint, the
    // count below would show it.
    QTest::qWait(50);
    const QImage shown = view.viewport()->grab().toImage();
    const QPoint middle = pixelOf(view, {1250, 1000});
    EXPECT_TRUE(isDarkNear(shown, middle));
    EXPECT_FALSE(isDarkNear(view.paintedImage(), middle));
    EXPECT_EQ(view.fullPaintCount(), paints);
    // The counterpart: a full invalidation does raise the count, so the equal counts above mean
    // something.
    view.invalidateAll();
    EXPECT_TRUE(repainted(view, paints));
}

TEST_F(DrawingViewTest, ClosingAModifiedDrawingAsksAndSavesOnYes) {
    const fs::path path = folder / "plan.plc";
    savedDrawing(host, path);
    start(path);
    paintedView();
    QPointer<CChildFrame> child = app->activeChild();
    child->document().setModified();
    fs::remove(path);
    // The answer has to be in place before close(), because the question takes it from the host.
    host.answers = {Answer::Yes};
    child->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.messages.empty(); }, 10000));
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{path.string() + "\n保存しますか？"});
    // The pointer turns null when the window is really destroyed, not merely hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return child.isNull(); }, 10000));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(frame().mdiArea()->subWindowList().isEmpty());
}

} // namespace
} // namespace plandrax
