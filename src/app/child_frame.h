// A drawing window: always maximised, owning its drawing. Its close box only empties the
// caption; the view's half-second tick then closes the drawing through the document's close.
#pragma once

#include "model/document.h"
#include "shell/window_commands.h"

#include <functional>
#include <memory>

#include <QMdiSubWindow>

namespace plandrax {

class PlandraxViewWidget;

class CChildFrame : public QMdiSubWindow, public DrawingWindow {
    Q_OBJECT

public:
    CChildFrame(std::unique_ptr<CPlandraxDoc> doc, PlandraxViewWidget* view);
    ~CChildFrame() override;

    CPlandraxDoc& document() const { return *doc_; }

    // The document's close: asks to save a modified drawing, then closes the window.
    // `save` saves the drawing when the user says Yes. False when the drawing stayed open.
    bool closeDrawing();
    void setSaveHandler(std::function<bool(CPlandraxDoc&)> save) { save_ = std::move(save); }

    // Closes without any question (the main window has asked already).
    void closeQuietly();

    // The caption from the document's title.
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
    std::unique_ptr<CPlandraxDoc> doc_;
    std::function<bool(CPlandraxDoc&)> save_;
    bool closing_ = false;
};

} // namespace plandrax
