// The about box: program name, version and disclaimer.
#pragma once

#include <QDialog>

namespace plandrax {

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// The disclaimer shown in the about box.
extern const char* const AboutDisclaimer;

} // namespace plandrax
