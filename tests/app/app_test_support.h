// Widget-test helpers: a Qt host that records its boxes, settings and desktop calls, and a
// real drawing file to open.
#pragma once

#include "app/plandrax_app.h"
#include "files/document_io.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "interaction/qt/pnksel_dialog.h"
#include "model/settings.h"
#include "platform/qt/qt_host.h"
#include "platform/recorded_answers.h"
#include "shell/drawing_commands.h"
#include "tests/support/figures.h"
#include "tests/support/scratch_folder.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace plandrax {

// The Qt host with its boxes, file choosers, settings and desktop calls answered and recorded
// as the scripted host does.
using RecordingHost = RecordedAnswers<QtHost>;

// A program over the recording host, with its save and parts folders in a fresh folder.
struct AppTest : ::testing::Test {
    ScratchFolder scratch{"app"};
    const std::filesystem::path folder = scratch.path();
    RecordingHost host;
    std::unique_ptr<CPlandraxApp> app;

    void SetUp() override {
        host.settings["savepath"] = folder.string();
        host.settings["bhinpath"] = (folder / "parts").string();
    }
    void TearDown() override { app.reset(); }
    // Starts the program, with `file` named on the command line when given.
    void start(const std::filesystem::path& file = {}) {
        app = std::make_unique<CPlandraxApp>(host);
        QStringList args;
        if (!file.empty()) {
            args << QString::fromStdString(file.string());
        }
        ASSERT_TRUE(app->initInstance(args));
    }
    // The active view once its start-up fit has placed the sheet.
    PlandraxViewWidget& fittedView() {
        PlandraxViewWidget* view = app->activeView();
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->view().placeOffset != 0; }, 10000));
        return *view;
    }
};

// Waits until `view` has painted in full again after `before` full paints.
inline bool repainted(PlandraxViewWidget& view, int before) {
    return QTest::qWaitFor([&] { return view.fullPaintCount() > before; }, 10000);
}

// The adjust dialog that opens next is answered with its button `name`.
inline void clickAdjustDialogButtonWhenShown(const char* name) {
    QTimer::singleShot(0, [name] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<PnkselDialog*>(w)) {
                dialog->findChild<QPushButton*>(QString::fromLatin1(name))->click();
            }
        }
    });
}

// A real drawing file with one line, written by the program's own save.
inline std::string savedDrawing(RecordingHost& host, const std::filesystem::path& path) {
    ProgramState program;
    setDefaults(program);
    auto doc = newDrawing(host, program);
    Figure line = lineFigure(100, 200, 900, 200);
    line.lineWidth = 3;
    doc->working.selection[0] = line;
    doc->working.selectionCount = 1;
    EXPECT_TRUE(saveDocument(*doc, path.string()));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace plandrax
