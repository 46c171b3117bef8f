// The program's own help window.
#include "app/help_window.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace plandrax {

// A read-only text dialog made to be reused: closing it only hides it, and showPage replaces the
// title and text.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), text_(new QPlainTextEdit(this)) {
    text_->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(560, 480);
}

void HelpWindow::showPage(const HelpPage& page) {
    setWindowTitle(QStringLiteral("Plandrax ヘルプ - %1").arg(QString::fromStdString(page.title)));
    text_->setPlainText(QString::fromStdString(page.text));
    show();
    // show() does nothing for a window already visible behind others, so it is raised and
    // activated too.
    raise();
    activateWindow();
}

QString HelpWindow::text() const {
    return text_->toPlainText();
}

} // namespace plandrax
