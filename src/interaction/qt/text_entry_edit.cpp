// The text entry box over the view.
#include "interaction/qt/text_entry_edit.h"

#include <QKeyEvent>

namespace plandrax {
namespace {

// The box's rectangle, at least one line of the widget's font high whatever the drawing's
// text height.
QRect entryGeometry(const PixelRect& r, int minHeight) {
    return QRect(r.left, r.top, r.right - r.left, std::max(r.bottom - r.top, minHeight));
}

// The part of `text` that CP932 holds, in UTF-8.
QString heldPart(const QString& text) {
    return QString::fromStdString(typeIntoEntry(text.toStdString()).split.kept);
}

} // namespace

TextEntryEdit::TextEntryEdit(QWidget* parent, const PixelRect& rect) : QLineEdit(parent) {
    setObjectName(QStringLiteral("textEdit"));
    setFrame(true);
    setGeometry(entryGeometry(rect, minimumSizeHint().height()));
    connect(this, &QLineEdit::textChanged, this, &TextEntryEdit::keepWhatCp932Holds);
    show();
    setFocus();
}

void TextEntryEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept(); // Esc does not cancel: it ends the entry like Enter
        if (onEnded) {
            onEnded();
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextEntryEdit::keepWhatCp932Holds(const QString& text) {
    const TypedText typed = typeIntoEntry(text.toStdString());
    if (typed.notice.empty()) {
        return;
    }
    const int cursor = int(heldPart(text.left(cursorPosition())).size());
    setText(QString::fromStdString(typed.split.kept));
    setCursorPosition(cursor);
    if (onLeftOut) {
        onLeftOut(typed.notice);
    }
}

QtTextEntry::~QtTextEntry() {
    if (edit_) {
        edit_->hide();
        edit_->deleteLater();
    }
    if (view_) {
        view_->setFocus(); // the box took the keyboard when it opened
    }
}

std::string QtTextEntry::text() const {
    return edit_ ? typeIntoEntry(edit_->text().toStdString()).split.cp932 : std::string();
}

void QtTextEntry::moveTo(const PixelRect& rect) {
    if (edit_) {
        edit_->setGeometry(entryGeometry(rect, edit_->minimumSizeHint().height()));
    }
}

void QtTextEntry::paste(const std::string&) {
    if (edit_) {
        edit_->paste();
    }
}

} // namespace plandrax
