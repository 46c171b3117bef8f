// The main window: a multiple-document area that holds the drawing windows.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace plandrax {

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdiArea_; }

private:
    QMdiArea* mdiArea_;
};

} // namespace plandrax
