// The main window.
#include "app/main_frame.h"

#include <QMdiArea>

namespace plandrax {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
    setWindowTitle(QStringLiteral("Plandrax"));
    setCentralWidget(mdiArea_);
    resize(1024, 768);
}

} // namespace plandrax
