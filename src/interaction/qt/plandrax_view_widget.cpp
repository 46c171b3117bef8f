// The drawing view in its window.
#include "interaction/qt/plandrax_view_widget.h"

#include "display/qt/text_font_resolver.h"
#include "display/qt/view_image.h"
#include "interaction/commit_selection.h"
#include "interaction/placing.h"
#include "interaction/qt/text_entry_edit.h"
#include "interaction/view_events.h"
#include "interaction/view_input.h"
#include "platform/qt/painter_surface.h"

#include <cstdlib>

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace plandrax {
namespace {

// Jumps to either end of the bar and other actions have no code; onScrollAction ignores them.
std::optional<ScrollCode> scrollCodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollCode::LineBack;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollCode::LineForward;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollCode::PageBack;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollCode::PageForward;
    case QAbstractSlider::SliderMove:
        return ScrollCode::ThumbTrack;
    default:
        return std::nullopt;
    }
}

// A scroll bar over 0..1000 with a page of `page`.
void setBar(QScrollBar* bar, int32_t page, int32_t position) {
    // Without the blocker, setting range and value would report a scroll back to the scroll area
    // although the view has already moved.
    const QSignalBlocker blocker(bar);
    // The range shrinks by the page so that the thumb's far end stops at 1000: a page of 250 gives
    // 0..750, a page of 1000 gives 0..0 and a bar that cannot move.
    const int32_t shown = std::clamp(page, 1, 1000);
    bar->setRange(0, 1000 - shown);
    bar->setPageStep(shown);
    bar->setValue(position);
}

} // namespace

// The main keyboard's plus and minus yield 0, as do the keypad's with Ctrl, so keyPressEvent hands
// them to the base class.
int virtualKeyOf(const QKeyEvent& event) {
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier) &&
                        !event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VkReturn;
    case Qt::Key_Shift:
        return VkShift;
    case Qt::Key_Control:
        return VkControl;
    case Qt::Key_Escape:
        return VkEscape;
    case Qt::Key_Space:
        return VkSpace;
    case Qt::Key_PageUp:
        return VkPageUp;
    case Qt::Key_PageDown:
        return VkPageDown;
    case Qt::Key_Left:
        return VkLeft;
    case Qt::Key_Up:
        return VkUp;
    case Qt::Key_Right:
        return VkRight;
    case Qt::Key_Down:
        return VkDown;
    case Qt::Key_Delete:
        return VkDelete;
    case Qt::Key_Plus:
        return keypad ? VkAdd : 0;
    case Qt::Key_Minus:
        return keypad ? VkSubtract : 0;
    default:
        return 0;
    }
}

// Registers the view with the document but starts no timers; these wait for the first showEvent.
PlandraxViewWidget::PlandraxViewWidget(CPlandraxDoc& doc, Host& host, int viewId, QWidget* parent)
    : QAbstractScrollArea(parent), view_(doc, host, viewId) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // Qt then skips erasing the background, which works because paintEvent covers the whole
    // viewport with the image.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setBar(horizontalScrollBar(), 1000, 0);
    setBar(verticalScrollBar(), 1000, 0);
    for (bool horizontal : {true, false}) {
        QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
        // Listens to actions, not to value changes, so that line, page and thumb movements stay
        // distinguishable. `horizontal` is captured by value because the loop variable is gone
        // when the signal arrives.
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, horizontal](int action) { onScrollAction(horizontal, action); });
    }
    viewport()->setMouseTracking(true); // moves without a button find handles and key points
    overlay_ = [this](Surface& surface) { paintPointerOverlay(pointer_, surface); };
    // The callback holds `this`, so the destructor must remove the entry under the same number.
    docView_ = doc.addView([this] { invalidateAll(); });
}

PlandraxViewWidget::~PlandraxViewWidget() {
    // The open entry is shared by the program and may belong to another view; only this view's own
    // is dropped, while the viewport still exists. The cast gives null when no entry is open.
    if (auto* entry = dynamic_cast<QtTextEntry*>(openTextEntry(view_.doc.program));
        entry && entry->view() == this) {
        setOpenTextEntry(view_.doc.program, nullptr);
    }
    stopViewTimers(view_);
    view_.doc.removeView(docView_);
}

// The viewport's size, without the scroll bars; pointer pixels are measured in the same area.
Extent PlandraxViewWidget::client() const {
    return {viewport()->width(), viewport()->height()};
}

void PlandraxViewWidget::movePointerTo(Point pixel) {
    QCursor::setPos(viewport()->mapToGlobal(QPoint(pixel.x, pixel.y)));
}

// Only marks the image as stale, so several calls before the next paint event cost one full paint.
void PlandraxViewWidget::invalidateAll() {
    wholeInvalid_ = true;
    viewport()->update();
}

void PlandraxViewWidget::paintWhole() {
    paintViewImage(view_, viewport()->size(), image_);
    // Cleared after the painting, so an invalidateAll that the painting itself triggers does not
    // force another full paint. The bars follow last, from the state the painting left.
    wholeInvalid_ = false;
    ++fullPaints_;
    showScrollBars();
}

void PlandraxViewWidget::showScrollBars() {
    const ScrollBarState& bars = view_.scrollBars;
    setBar(horizontalScrollBar(), bars.horizontalPage, bars.horizontalPosition);
    setBar(verticalScrollBar(), bars.verticalPage, bars.verticalPosition);
}

void PlandraxViewWidget::paintEvent(QPaintEvent*) {
    // The size test also catches an image that no longer fits the viewport. Otherwise the kept
    // image is reused, which keeps pointer moves cheap.
    if (wholeInvalid_ || image_.size() != viewport()->size()) {
        paintWhole();
    }
    QPainter painter(viewport());
    painter.drawImage(0, 0, image_);
    // The overlay goes to the screen and never into image_, so drawing the image again is enough
    // to erase the old feedback.
    if (overlay_) {
        PainterSurface surface(painter, image_.width(), image_.height(), rawFontFor);
        view_.prepareSurface(surface);
        overlay_(surface);
    }
}

void PlandraxViewWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    invalidateAll();
}

void PlandraxViewWidget::scrollContentsBy(int, int) {
    // The scroll bars move the view through their actions; nothing scrolls by itself.
}

void PlandraxViewWidget::placeCommand(int command) {
    // Passed to placeFigure as a callback, which keeps the Qt widget out of the placing code. The
    // entry remembers this view, so the destructor can recognise its own.
    const auto openEntry = [this](const PixelRect& rect) {
        auto* edit = new TextEntryEdit(viewport(), rect);
        edit->onEnded = [this] { endTextEntry(view_.host, view_.viewId); };
        // The notice goes both to the guide text and to the message pane.
        edit->onLeftOut = [this](const std::string& notice) {
            view_.doc.viewState.guideText = notice;
            emit messageText(QString::fromStdString(notice));
        };
        return std::make_unique<QtTextEntry>(edit, this);
    };
    emit messageText(QString::fromUtf8(placeFigure(view_, command, client(), openEntry)));
}

void PlandraxViewWidget::keyPressEvent(QKeyEvent* event) {
    const int key = virtualKeyOf(*event);
    if (key == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // keys_ carries the Shift and Ctrl state from one key message to the next; keyReleaseEvent
    // updates the same object.
    if (const std::optional<std::string> status = onKeyDown(view_, keys_, key)) {
        emit messageText(QString::fromStdString(*status));
    }
    event->accept(); // the arrow and page keys do not scroll by themselves
}

void PlandraxViewWidget::keyReleaseEvent(QKeyEvent* event) {
    onKeyUp(keys_, virtualKeyOf(*event));
    QAbstractScrollArea::keyReleaseEvent(event);
}

void PlandraxViewWidget::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const QPoint at = event->position().toPoint();
    const Qt::KeyboardModifiers held = event->modifiers();
    // A purely horizontal wheel movement is used in place of a vertical one: (0, 120) and (120, 0)
    // both pass 120. Shift and Ctrl come from this event, not from keys_.
    onWheel(view_, delta.y() != 0 ? delta.y() : delta.x(), {at.x(), at.y()},
            {.shift = held.testFlag(Qt::ShiftModifier), .ctrl = held.testFlag(Qt::ControlModifier)},
            client());
    event->accept();
}

void PlandraxViewWidget::onScrollAction(bool horizontal, int action) {
    const auto code = scrollCodeOf(action);
    if (!code) {
        return;
    }
    QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    // Qt emits actionTriggered with sliderPosition already moved but value() still old, so the
    // thumb has to be read from sliderPosition.
    scrollView(view_, horizontal, *code, bar->sliderPosition(), client());
    emit scrolled(horizontal, *code, bar->sliderPosition());
}

void PlandraxViewWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    onViewFocusIn(view_);
}

void PlandraxViewWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    onViewFocusOut(view_);
}

void PlandraxViewWidget::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // Showing the widget again after hiding it must not start the timers a second time.
    if (!shown_) {
        shown_ = true;
        startViewTimers(view_);
    }
}

void PlandraxViewWidget::closeDeclined() {
    // The qualification is needed: the plain name would find this member, which takes no argument,
    // and hide the namespace function.
    plandrax::closeDeclined(view_);
}

void PlandraxViewWidget::onTimer(int timerId) {
    // A view without a parent widget never counts as having an empty caption.
    const bool captionEmpty = parentWidget() && parentWidget()->windowTitle().isEmpty();
    if (onViewTimer(view_, timerId, client(), captionEmpty).closeDrawing) {
        emit closeRequested();
        // Once a close is requested, the pointer's part of this tick is skipped, so nothing
        // scrolls or repaints in a drawing that may be closing.
        return;
    }
    apply(pointerTick(pointer_, timerId, client()));
}

} // namespace plandrax
