// The text entry box over the view: a line edit that takes the desktop's input method, keeps
// only what CP932 can hold, and ends on Enter or Esc.
#pragma once

#include "interaction/text_entry.h"

#include <functional>
#include <memory>

#include <QLineEdit>
#include <QPointer>

namespace plandrax {

class TextEntryEdit : public QLineEdit {
    Q_OBJECT

public:
    TextEntryEdit(QWidget* parent, const PixelRect& rect);

    // Enter or Esc was pressed in the box.
    std::function<void()> onEnded;
    // Characters that CP932 cannot hold were left out; the text names them.
    std::function<void(const std::string& notice)> onLeftOut;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keepWhatCp932Holds(const QString& text);
};

// The core's handle on the box; destroying it destroys the box and gives the keyboard back to
// `view`.
class QtTextEntry : public TextEntryBox {
public:
    QtTextEntry(TextEntryEdit* edit, QWidget* view) : edit_(edit), view_(view) {}
    ~QtTextEntry() override;

    std::string text() const override;
    void moveTo(const PixelRect& rect) override;
    void paste(const std::string& utf8) override;
    TextEntryEdit* edit() const { return edit_; }
    QWidget* view() const { return view_; }

private:
    QPointer<TextEntryEdit> edit_;
    QPointer<QWidget> view_;
};

} // namespace plandrax
