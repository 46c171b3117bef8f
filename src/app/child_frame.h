// A drawing window: always maximised, sharing its drawing with the other windows that show
// it. Its close box only empties the caption; the view's half-second tick then closes the
// window through the document's close.
#pragma once

#include "model/document.h"
#include "shell/window_commands.h"

#include <functional>
#include <memory>
#include <vector>

#include <QMdiSubWindow>

namespace plandrax {

class PlandraxViewWidget;
class CChildFrame;

// A drawing and the windows that show it, in the order they opened. The drawing lives as long
// as one of them does.
struct SharedDrawing {
    std::unique_ptr<CPlandraxDoc> doc;
    std::vector<CChildFrame*> windows;
};

class CChildFrame : public QMdiSubWindow, public DrawingWindow {
    Q_OBJECT

public:
    CChildFrame(std::shared_ptr<SharedDrawing> drawing, PlandraxViewWidget* view);
    ~CChildFrame() override;

    CPlandraxDoc& document() const { return *drawing_->doc; }
    const std::shared_ptr<SharedDrawing>& drawing() const { return drawing_; }

    // The document's close: a window of a drawing that other windows show closes alone; the
    // last one asks to save a modified drawing, then closes. `save` saves the drawing when the
    // user says Yes. False when the window stayed open.
    bool closeDrawing();
    void setSaveHandler(std::function<bool(CPlandraxDoc&)> save) { save_ = std::move(save); }

    // Closes without any question (the main window has asked already).
    void closeQuietly();

    // The captions of the drawing's windows from the document's title, numbered when there
    // are several; a window whose close is pending keeps its empty caption.
    void updateCaption();

    CPlandraxView& view() override;
    Extent client() const override;
    void closeCommand() override { closeDrawing(); }
    void titleChanged() override { updateCaption(); }
    PointerState& pointerState() override;
    void movePointerTo(Point pixel) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void leaveDrawing();

    std::shared_ptr<SharedDrawing> drawing_;
    std::function<bool(CPlandraxDoc&)> save_;
    bool closing_ = false;
};

} // namespace plandrax
