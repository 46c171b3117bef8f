// Widget tests of the pointer in the drawing view: a handle drag redraws only the overlay over
// the kept picture, the release paints again, and a release outside the window ends the band.
#include "interaction/qt/plandrax_view_widget.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "platform/scripted_host.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace plandrax {
namespace {

// Feeds synthetic mouse events to a shown view holding one horizontal line and reads the result
// from pixels, the paint counter and the document's working selection. Tests speak in sheet
// points, which pixel() turns into viewport pixels. Two pictures are compared: a grab of the
// viewport, which includes the overlay, and paintedImage(), which does not. Each drag starts with
// a hover, then a press, moves and a release, with settle() forcing the repaint before pixels are
// read.
class ViewPointerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the document and the widget exist, so that a cache path read from the
        // environment points into the test's temporary directory.
        const auto cache = std::filesystem::path(::testing::TempDir()) / "plandrax-pointer-cache";
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        setDefaults(program);
        doc = std::make_unique<CPlandraxDoc>(host, program);
        doc->newDrawing();
        Figure line;
        line.kind = KindLine;
        line.x1 = 100;
        line.y1 = 100;
        line.x2 = 300;
        line.y2 = 100;
        line.lineWidth = 3;
        doc->working.selection[0] = line;
        doc->working.selectionCount = 1;
        // Stores the line in the drawing; the selection is then emptied, so each test has to pick
        // the line by clicking it.
        ASSERT_TRUE(doc->rikset());
        doc->clearSelection();
        // Zoom 100 with a zero origin makes one sheet unit one pixel, which pixel() relies on.
        doc->viewState.zoom = 100;
        doc->viewState.originX = 0;
        doc->viewState.originY = 0;
        widget = std::make_unique<PlandraxViewWidget>(*doc, host, 1);
        widget->resize(1000, 700);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        // Paints once at once, so a finished picture exists before the first event.
        widget->viewport()->repaint();
    }
    // The client pixel of a sheet point at zoom 100.
    QPoint pixel(Point p) const { return {p.x, widget->viewport()->height() - p.y}; }
    // As in Qt, buttons is the state after the event: a press includes its own button, a release
    // no longer does. Delivery is synchronous, so the handlers have run when this returns.
    void send(QEvent::Type type, Point at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = {}) {
        const QPointF local = pixel(at);
        QMouseEvent event(type, local, widget->viewport()->mapToGlobal(local), button, buttons,
                          modifiers);
        QApplication::sendEvent(widget->viewport(), &event);
    }
    void hover(Point at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void settle() { widget->viewport()->repaint(); }
    // Ink (any colour but white) at the sheet point or one pixel beside it.
    bool inkAt(const QImage& image, Point at) const {
        // The one-pixel margin absorbs rounding and thin strokes.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (image.pixel(pixel(at) + QPoint(dx, dy)) != qRgb(255, 255, 255)) {
                    return true;
                }
            }
        }
        return false;
    }

    ScriptedHost host;
    ProgramState program;
    // Declared after host and program, and before widget, because destruction runs in reverse: the
    // view goes first, then the document, then what the document was built from.
    std::unique_ptr<CPlandraxDoc> doc;
    std::unique_ptr<PlandraxViewWidget> widget;
};

TEST_F(ViewPointerInputTest, AHandleDragRedrawsOnlyTheOverlay) {
    hover({200, 100});
    send(QEvent::MouseButtonPress, {200, 100}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 100}, Qt::LeftButton, Qt::NoButton);
    settle();
    ASSERT_EQ(doc->working.selectionCount, 1);
    hover({300, 100});
    EXPECT_EQ(widget->viewport()->cursor().shape(), Qt::SizeAllCursor);
    send(QEvent::MouseButtonPress, {300, 100}, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    settle();
    // Counted after the press has been painted, since taking the grabbed line out of the picture
    // needs a full paint of its own.
    const int paints = widget->fullPaintCount();
    for (const Point at : {Point{310, 150}, Point{330, 200}, Point{340, 300}}) {
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
        settle();
    }
    EXPECT_EQ(widget->fullPaintCount(), paints);
    const QImage shown = widget->viewport()->grab().toImage();
    // With one end fixed at (100, 100) and the other dragged to (340, 300), the line's midpoint is
    // (220, 200).
    EXPECT_TRUE(inkAt(shown, {220, 200})) << "the moving line is drawn on the overlay";
    EXPECT_FALSE(inkAt(widget->paintedImage(), {220, 200}));
    EXPECT_FALSE(inkAt(widget->paintedImage(), {200, 100})) << "the grabbed line left the picture";
    send(QEvent::MouseButtonRelease, {340, 300}, Qt::LeftButton, Qt::NoButton);
    settle();
    EXPECT_GT(widget->fullPaintCount(), paints);
    EXPECT_EQ((Point{doc->working.selection[0].x2, doc->working.selection[0].y2}),
              (Point{340, 300}));
    EXPECT_TRUE(inkAt(widget->paintedImage(), {220, 200}));
}

TEST_F(ViewPointerInputTest, TheGuideWindowsShiftLockActsAsAHeldKey) {
    hover({200, 100});
    send(QEvent::MouseButtonPress, {200, 100}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 100}, Qt::LeftButton, Qt::NoButton);
    settle();
    hover({300, 100});
    // The events carry no Shift modifier, so the constraint can come only from the host.
    host.shiftHeld = true; // what the host reports while the lock is on
    send(QEvent::MouseButtonPress, {300, 100}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {360, 180}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {360, 180}, Qt::LeftButton, Qt::NoButton);
    // The pointer ends at (360, 180), but y stays at 100, level with the fixed end: only the
    // horizontal part of the drag is applied.
    EXPECT_EQ((Point{doc->working.selection[0].x2, doc->working.selection[0].y2}),
              (Point{360, 100}));
}

TEST_F(ViewPointerInputTest, ABandEndsWhenTheButtonCameUpOutside) {
    hover({500, 500});
    send(QEvent::MouseButtonPress, {500, 500}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {600, 400}, Qt::NoButton, Qt::LeftButton);
    settle();
    // The band spans (500, 400) to (600, 500), so (550, 400) is the middle of its lower edge.
    EXPECT_TRUE(inkAt(widget->viewport()->grab().toImage(), {550, 400}));
    // A move with no button held is how the view learns of a release it never received.
    hover({650, 350});
    settle();
    EXPECT_FALSE(inkAt(widget->viewport()->grab().toImage(), {550, 400}));
    // A band still following to (650, 350) would also leave (550, 400) clear, so the pressed state
    // is checked as well.
    EXPECT_FALSE(widget->pointer().state.pressed());
}

} // namespace
} // namespace plandrax
