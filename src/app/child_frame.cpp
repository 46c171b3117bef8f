// A drawing window.
#include "app/child_frame.h"

#include <QCloseEvent>
#include <QTimerEvent>

namespace plandrax {

CChildFrame::CChildFrame(std::unique_ptr<CPlandraxDoc> doc, QWidget* view) : doc_(std::move(doc)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    updateCaption();
    tick_ = startTimer(500);
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::updateCaption() {
    setWindowTitle(QString::fromStdString(doc_->title));
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    // The close box only marks the window; the tick closes the drawing.
    event->ignore();
    setWindowTitle(QString());
}

void CChildFrame::timerEvent(QTimerEvent* event) {
    if (event->timerId() == tick_) {
        checkForClose();
    }
}

void CChildFrame::checkForClose() {
    if (windowTitle().isEmpty()) {
        closeDrawing();
    }
}

void CChildFrame::closeDrawing() {
    if (doc_->askSaveBeforeClose() && save_ && !save_(*doc_)) {
        updateCaption(); // not saved: the drawing stays open
        return;
    }
    closeQuietly();
}

void CChildFrame::closeQuietly() {
    killTimer(tick_);
    closing_ = true;
    close();
}

} // namespace plandrax
