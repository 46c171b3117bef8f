// The drawing view in its window: paints through the view's OnDraw onto a kept image, draws
// the overlay over it, and turns pointer, wheel, key, scroll bar, focus and timer events into
// view calls.
#pragma once

#include "display/plandrax_view.h"
#include "interaction/keyboard.h"
#include "interaction/pointer_events.h"
#include "interaction/view_commands.h"

#include <functional>

#include <QAbstractScrollArea>
#include <QImage>

class QKeyEvent;
class QScrollBar;

namespace plandrax {

// The virtual key code of a Qt key the view handles, or 0. With Ctrl the keypad's plus and
// minus are the zoom keys, not the adjust keys.
int virtualKeyOf(const QKeyEvent& event);

class PlandraxViewWidget : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The document must outlive the widget. `viewId` names the view's timers in the host.
    PlandraxViewWidget(CPlandraxDoc& doc, Host& host, int viewId, QWidget* parent = nullptr);
    ~PlandraxViewWidget() override;

    CPlandraxView& view() { return view_; }
    // The last full paint.
    const QImage& paintedImage() const { return image_; }
    // How many full paints have run.
    int fullPaintCount() const { return fullPaints_; }

    // The whole view paints again (with its side effects) at the next paint event.
    void invalidateAll();
    // Only the overlay is drawn again over the kept image.
    void updateOverlay() { viewport()->update(); }
    // Draws the pointer feedback over the kept image, in sheet units.
    void setOverlay(std::function<void(Surface&)> overlay) { overlay_ = std::move(overlay); }

    // Tells whether a context menu's command can run; without it every item is greyed.
    void setCommandAvailable(CommandAvailable available) { available_ = std::move(available); }
    const ViewPointer& pointer() const { return pointer_; }
    ViewPointer& pointer() { return pointer_; }
    // Puts the mouse pointer on a client pixel.
    void movePointerTo(Point pixel);
    // A placing command; a text opens the entry box over the view.
    void placeCommand(int command);
    // The keys' Shift and Ctrl state as the view's key messages saw them.
    const KeyboardState& keys() const { return keys_; }
    // The client area in pixels.
    Extent client() const;
    // A tick of one of the view's timers.
    void onTimer(int timerId);
    // The close that the tick asked for was declined: the view's ticks go on.
    void closeDeclined();

signals:
    // A text for the message pane of the status bar.
    void messageText(const QString& text);
    // The close box of the view's frame was clicked and the tick found its caption empty.
    void closeRequested();
    // A command was chosen from the view's context menu.
    void commandChosen(int command);
    // A scroll bar's action moved the view; `track` is the thumb's position while dragged.
    void scrolled(bool horizontal, plandrax::ScrollCode code, int track);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void paintWhole();
    void showScrollBars();
    void onScrollAction(bool horizontal, int action);
    PointerInput pointerInput(const QMouseEvent* event) const;
    void apply(const PointerOutcome& outcome);
    void showContextMenu(const ContextMenu& menu, const QPoint& globalPosition);

    CPlandraxView view_;
    int32_t docView_ = 0; // this view's entry in the document's views
    QImage image_;
    bool wholeInvalid_ = true;
    bool shown_ = false;
    int fullPaints_ = 0;
    std::function<void(Surface&)> overlay_;
    ViewPointer pointer_{view_, {}};
    KeyboardState keys_;
    CommandAvailable available_ = [](int) { return false; };
};

} // namespace plandrax
