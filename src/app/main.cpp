// Program entry: headless options first, then the application and its main window.
#include "app/command_line.h"
#include "app/plandrax_app.h"
#include "display/paint_workers.h"
#include "display/qt/text_font_resolver.h"
#include "platform/qt/qt_host.h"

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
    // The glyph fonts go before the application: the paint workers' with their threads, and
    // the main thread's own.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        plandrax::stopPaintWorkers();
        plandrax::releaseGlyphFonts();
    });
    plandrax::QtHost host;
    host.setGlyphFonts(plandrax::rawFontFor);
    plandrax::CPlandraxApp plandrax(host);
    // Only the windows' form is left: the drawings named on the command line.
    const auto line = std::get<plandrax::CommandLine>(plandrax::parseCommandLine(args));
    QStringList files;
    for (const std::string& file : line.operands) {
        files << QString::fromStdString(file);
    }
    if (!plandrax.initInstance(files)) {
        return 1;
    }
    const int code = QApplication::exec();
    plandrax.exitInstance();
    return code;
}
