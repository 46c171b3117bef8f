// The program's own help window: shows a help document's text when the desktop has no
// program for it.
#pragma once

#include "shell/help_documents.h"

#include <QDialog>

class QPlainTextEdit;

namespace plandrax {

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

    // Shows `page`, replacing the one shown before, and brings the window to the front.
    void showPage(const HelpPage& page);
    QString text() const;

private:
    QPlainTextEdit* text_;
};

} // namespace plandrax
