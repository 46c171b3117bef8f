// A drawing window.
#include "app/child_frame.h"

#include "interaction/qt/plandrax_view_widget.h"
#include "shell/window_layout.h"

#include <algorithm>

#include <QCloseEvent>

namespace plandrax {

// Ties one view widget to a drawing that several windows may share. A window enters the shared
// list when it is constructed and leaves it in closeQuietly or the destructor; captions are
// rebuilt from that list's order and length. Closing takes two steps: the close event is refused
// and blanks the caption, then closeDrawing settles saving and goes through closeQuietly, whose
// flag lets the next close event pass.
CChildFrame::CChildFrame(std::shared_ptr<SharedDrawing> drawing, PlandraxViewWidget* view)
    : drawing_(std::move(drawing)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    drawing_->windows.push_back(this);
    updateCaption();
}

CChildFrame::~CChildFrame() {
    delete widget(); // the view goes before the drawing it shows
    leaveDrawing();
}

void CChildFrame::leaveDrawing() {
    std::vector<CChildFrame*>& windows = drawing_->windows;
    // The erase finds nothing on a second call, so closeQuietly followed by the destructor
    // renumbers the remaining windows once.
    if (std::erase(windows, this) > 0 && !windows.empty()) {
        windows.front()->updateCaption();
    }
}

void CChildFrame::updateCaption() {
    const std::vector<CChildFrame*>& windows = drawing_->windows;
    for (size_t i = 0; i < windows.size(); ++i) {
        // An empty title marks another window's pending close and is kept; this window's own title
        // is always restored, which closeDrawing relies on after a refused save.
        if (windows[i] == this || !windows[i]->windowTitle().isEmpty()) {
            windows[i]->setWindowTitle(QString::fromStdString(
                drawingWindowCaption(document().file.title, i, windows.size())));
        }
    }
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
    if (drawing_->windows.size() > 1) {
        closeQuietly(); // the other windows keep the drawing open
        return true;
    }
    // With no save handler set, a drawing that asks to be saved counts as not saved.
    if (document().askSaveBeforeClose() && !(save_ && save_(document()))) {
        updateCaption(); // not saved: the drawing stays open
        return false;
    }
    closeQuietly();
    return true;
}

void CChildFrame::closeQuietly() {
    // Must be set before close(), or closeEvent would refuse the event and blank the caption
    // again.
    closing_ = true;
    leaveDrawing();
    close();
}

} // namespace plandrax
