// Widget tests of recording a drawing window as a command script: the recorded run, replayed
// headless on the same start drawing, saves the same bytes and ends at the same place.
#include "app/command_actions.h"
#include "app/command_line.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "files/whole_file.h"
#include "interaction/qt/flot.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "res/command_ids.h"
#include "script/script_words.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace plandrax {
namespace {

struct ScriptRecordingTest : AppTest {
    void trigger(int command) { app->mainFrame()->actions().action(command)->trigger(); }
    // The client pixel of a sheet point.
    static QPoint pixelOf(PlandraxViewWidget& view, int32_t x, int32_t y) {
        const ViewState& place = view.view().doc.viewState;
        return {(x - place.originX) * 100 / place.zoom,
                view.client().height - (y - place.originY) * 100 / place.zoom};
    }
    std::string bytesOf(const std::filesystem::path& path) {
        std::string error;
        return readWholeFile(path.string(), error).value_or("(unreadable: " + error + ")");
    }
    // Ends the recording and saves the window's drawing, then replays the script headless on
    // the same start drawing: it saves the same bytes and ends at the same zoom and origin.
    // Returns the recorded script.
    std::string stopAndReplay(CPlandraxDoc& doc, const std::filesystem::path& script) {
        app->stopRecording();
        EXPECT_TRUE(saveDocument(doc, (folder / "window.plc").string()));
        const std::string recorded = bytesOf(script);
        std::ofstream(script, std::ios::app)
            << "save " << quoteText((folder / "replay.plc").string()) << "\nshow zoom origin\n";
        std::ostringstream out, err;
        EXPECT_EQ(runHeadlessCommand({"--script", script.string()}, out, err), 0) << err.str();
        EXPECT_EQ(bytesOf(folder / "replay.plc"), bytesOf(folder / "window.plc")) << recorded;
        EXPECT_NE(out.str().find("show {\"zoom\":" + std::to_string(doc.viewState.zoom) +
                                 ",\"origin\":[" + std::to_string(doc.viewState.originX) + "," +
                                 std::to_string(doc.viewState.originY) + "]}"),
                  std::string::npos)
            << out.str() << recorded;
        return recorded;
    }
};

TEST_F(ScriptRecordingTest, ARecordedRunReplaysToTheSameSavedFile) {
    start();
    PlandraxViewWidget& view = fittedView();
    CPlandraxDoc& doc = view.view().doc;
    const auto script = folder / "run.script";
    ASSERT_TRUE(app->startRecording(script.string()));
    trigger(CmdPlaceLineRight); // a horizontal line at the placement point
    QTest::qWait(30);
    const Figure line = doc.working.selection[0];
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pixelOf(view, 200, 1900));
    QTest::qWait(30);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      pixelOf(view, (line.x1 + line.x2) / 2, line.y1));
    QTest::qWait(30);
    QTest::keyClick(&view, Qt::Key_Return);
    trigger(CmdPlaceBox);
    QTest::qWait(30);
    QTest::keyClick(&view, Qt::Key_Delete);
    trigger(CmdPlaceCircle);
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::qWait(30);
    const std::string recorded = stopAndReplay(doc, script);
    for (const char* statement : {"window ", "command 32775", "press px ", "release px ",
                                  "key Enter", "key Delete", "command 32777"}) {
        EXPECT_NE(recorded.find(statement), std::string::npos) << statement << "\n" << recorded;
    }
    EXPECT_GE(doc.drawing.figureCount, 2);
}

// The guide window's Shift lock keeps a dragged line end horizontal, the adjust dialog's answer
// turns the plus and minus keys to rotating, and the scroll bars move the view: the replay
// does all of it again.
TEST_F(ScriptRecordingTest, KeyLocksScrollBarsAndDialogAnswersReplay) {
    start();
    PlandraxViewWidget& view = fittedView();
    CPlandraxDoc& doc = view.view().doc;
    const auto script = folder / "run.script";
    ASSERT_TRUE(app->startRecording(script.string()));
    trigger(CmdPlaceLineRight);
    QTest::qWait(30);
    const Figure line = doc.working.selection[0];
    const QPoint end = pixelOf(view, line.x2, line.y2);
    const QPoint to = pixelOf(view, line.x2 + 60, line.y2 + 90);
    app->guideWindow()->shiftLock()->setChecked(true);
    QTest::mouseMove(view.viewport(), end);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, end);
    QTest::mouseMove(view.viewport(), (end + to) / 2);
    QTest::mouseMove(view.viewport(), to);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
    app->guideWindow()->shiftLock()->setChecked(false);
    ASSERT_EQ(doc.working.selection[0].y2, line.y2) << "the lock kept the line horizontal";
    clickAdjustDialogButtonWhenShown("button1016"); // rotate
    QTest::keyClick(&view, Qt::Key_PageUp);
    ASSERT_EQ(doc.pointer.plusMinusMode, 1);
    QTest::keyClick(&view, Qt::Key_PageUp);
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::qWait(30);
    trigger(CmdZoomIn); // the scroll bars get room to move
    QTest::qWait(30);
    view.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QScrollBar* bar = view.horizontalScrollBar();
    const int track = bar->sliderPosition() == bar->maximum() / 3 ? 0 : bar->maximum() / 3;
    bar->setSliderPosition(track);
    QTest::qWait(30);
    const std::string recorded = stopAndReplay(doc, script);
    const std::string statements[] = {
        "hold shift\n",
        "free shift\n",
        "adjust rotate\nkey PageUp\n",
        "scroll horizontal page-forward\n",
        "scroll vertical line-back\n",
        "scroll horizontal track " + std::to_string(track) + "\n",
    };
    for (const std::string& statement : statements) {
        EXPECT_NE(recorded.find(statement), std::string::npos) << statement << "\n" << recorded;
    }
}

} // namespace
} // namespace plandrax
