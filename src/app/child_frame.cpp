// A drawing window.
#include "app/child_frame.h"

#include "interaction/qt/plandrax_view_widget.h"

#include <QCloseEvent>

namespace plandrax {

CChildFrame::CChildFrame(std::unique_ptr<CPlandraxDoc> doc, PlandraxViewWidget* view)
    : doc_(std::move(doc)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    updateCaption();
}

CChildFrame::~CChildFrame() {
    delete widget(); // the view goes before the drawing it shows
}

void CChildFrame::updateCaption() {
    setWindowTitle(QString::fromStdString(doc_->file.title));
}

CPlandraxView& CChildFrame::view() {
    return static_cast<PlandraxViewWidget*>(widget())->view();
}

Extent CChildFrame::client() const {
    return static_cast<PlandraxViewWidget*>(widget())->client();
}

PointerState& CChildFrame::pointerState() {
    return static_cast<PlandraxViewWidget*>(widget())->pointer().state;
}

void CChildFrame::movePointerTo(Point pixel) {
    static_cast<PlandraxViewWidget*>(widget())->movePointerTo(pixel);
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

bool CChildFrame::closeDrawing() {
    if (doc_->askSaveBeforeClose() && !(save_ && save_(*doc_))) {
        updateCaption(); // not saved: the drawing stays open
        return false;
    }
    closeQuietly();
    return true;
}

void CChildFrame::closeQuietly() {
    closing_ = true;
    close();
}

} // namespace plandrax
