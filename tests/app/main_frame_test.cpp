// Tests of the main window and the program's command line.
#include "app/main_frame.h"
#include "model/program_state.h"
#include "platform/scripted_host.h"
#include "shell/command_router.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QProcess>
#include <QTimer>

namespace plandrax {
namespace {

// The frame is built directly on a router and a program state, without the application object.
// With no drawing open nothing refuses the closing, so close() returns true.
TEST(MainFrame, TitledWithAnEmptyDocumentArea) {
    ScriptedHost host;
    CommandRouter router(host, [] { return std::string(); });
    ProgramState program;
    CMainFrame frame(router, program);
    frame.show();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Plandrax"));
    ASSERT_NE(frame.mdiArea(), nullptr);
    EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(frame.close());
}

// Starts the built program as a separate process and blocks for up to 30 seconds. The caller owns
// the returned process object, hence the unique_ptr at each call.
QProcess* runProgram(const QStringList& args) {
    auto* p = new QProcess;
    p->start(QStringLiteral(PLANDRAX_BINARY), args);
    p->waitForFinished(30000);
    return p;
}

TEST(CommandLine, VersionAndUnknownOption) {
    std::unique_ptr<QProcess> version(runProgram({QStringLiteral("--version")}));
    EXPECT_EQ(version->exitCode(), 0);
    EXPECT_EQ(version->readAllStandardOutput(), QByteArray("Plandrax 1.4.1\n"));
    std::unique_ptr<QProcess> bad(runProgram({QStringLiteral("--no-such-option")}));
    EXPECT_NE(bad->exitCode(), 0);
    EXPECT_FALSE(bad->readAllStandardError().isEmpty());
}

TEST(MainFrame, ClosingTheWindowEndsTheEventLoop) {
    ScriptedHost host;
    CommandRouter router(host, [] { return std::string(); });
    ProgramState program;
    CMainFrame frame(router, program);
    frame.show();
    // The close is queued here and runs once exec() has started the loop. If closing the last
    // window did not quit, exec() would not return and the test would hang.
    QTimer::singleShot(0, &frame, &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace plandrax
