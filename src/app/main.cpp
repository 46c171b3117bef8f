// Program entry: headless options first, then the application and its main window.
#include "app/command_line.h"
#include "app/main_frame.h"
#include "model/settings.h"

#include <iostream>

#include <QApplication>

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto code = plandrax::runHeadlessCommand(args, std::cout, std::cerr)) {
        return *code;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Marquelle"));
    QApplication::setApplicationName(QStringLiteral("Plandrax"));
    QApplication::setApplicationVersion(QStringLiteral(PLANDRAX_VERSION));
    plandrax::setDefaults();
    plandrax::readSettingsFile("Plandrax.ini");
    plandrax::CMainFrame frame;
    frame.show();
    return QApplication::exec();
}
