// Tests of a drawing driven by a script: pixels of sheet points, the clock, keys and answers.
#include "interaction/move.h"
#include "interaction/ninput.h"
#include "platform/recording_surface.h"
#include "res/command_ids.h"
#include "res/command_table.h"
#include "script/script_answers.h"
#include "script/script_session.h"
#include "shell/drawing_commands.h"

#include <gtest/gtest.h>
#include <sstream>

namespace plandrax {
namespace {

// Paints onto a recording surface; the exports only count.
class RecordingCanvas : public ScriptCanvas {
public:
    // The surface lasts for this one call, so what is drawn is dropped and only the count remains
    // for the tests to read.
    void paint(CPlandraxView& view, Extent client) override {
        RecordingSurface surface(client.width, client.height);
        view.OnDraw(surface);
        ++paints;
    }
    std::optional<std::string> exportPng(CPlandraxDoc&, const std::string&) override {
        return "no pictures here";
    }
    std::optional<std::string> exportPdf(CPlandraxDoc&, const std::string&) override {
        return "no pages here";
    }

    int paints = 0;
};

class ScriptSessionTest : public testing::Test {
protected:
    // The defaults have to be in the program state before newDrawing builds a drawing on it. That
    // is why the session is made here in the body and held by pointer, not initialised as a plain
    // member.
    ScriptSessionTest() {
        setDefaults(program);
        session =
            std::make_unique<ScriptSession>(host, transcript, canvas, newDrawing(host, program));
    }

    // The order of these members matters: the transcript writes to the stream, the host to the
    // transcript, and the session works with all of them. Declared last, the session is destroyed
    // first, while everything it uses still exists.
    ProgramState program;
    std::ostringstream out;
    ScriptTranscript transcript{out};
    ScriptHost host{transcript};
    RecordingCanvas canvas;
    std::unique_ptr<ScriptSession> session;
};

TEST_F(ScriptSessionTest, TheWindowAppearsFittedAndPainted) {
    session->show();
    // Showing the window leaves the clock at 200, which the timer test below subtracts from its
    // due times.
    EXPECT_EQ(host.ticks, 200u);
    EXPECT_EQ(session->view().place(), (ViewPlace{100, 0, 0}));
    EXPECT_EQ(session->doc().viewState.viewReady, 1);
    EXPECT_GE(canvas.paints, 1);
    EXPECT_TRUE(host.timerRunning(1, TimerHousekeeping));
}

TEST_F(ScriptSessionTest, SheetPointsMapOntoPixelsThatMapBackExactlyWhileZoomIsAtMost100) {
    session->resize({1000, 700});
    session->show();
    for (int32_t zoom : {1, 7, 30, 33, 50, 99, 100}) {
        session->view().setPlace({zoom, -37, 11});
        // The last point is the origin of the place set above. The negative coordinates matter
        // because rounding towards zero would shift them the other way from positive ones.
        for (Point p : {Point{0, 0}, Point{1, 1}, Point{-5, 3}, Point{1234, 987}, Point{-37, 11}}) {
            const Point px = session->pixelOf({false, p.x, p.y});
            const int32_t visible = visibleHeightOf(700, zoom);
            EXPECT_EQ(pixelToSheet(session->view().place(), visible, px.x, px.y), p)
                << "zoom " << zoom << " at " << p.x << "," << p.y;
        }
    }
    // With the flag set the point is already in pixels and passes through unchanged by zoom or
    // origin.
    EXPECT_EQ(session->pixelOf({true, 5, 6}), (Point{5, 6}));
}

TEST_F(ScriptSessionTest, WaitFiresTheTimersThatFallDueInOrder) {
    session->show();
    // The housekeeping timer started by show would otherwise fire among the two timers under test.
    host.killTimer(1, TimerHousekeeping);
    host.startTimer(1, 10, 1000);
    host.startTimer(1, 2, 300);
    std::vector<std::pair<uint32_t, int>> fired;
    const uint32_t until = host.ticks + 1000;
    // The clock is set to the due time before rearming, which moves the timer to its next turn.
    // From 200 on, timer 2 fires at 500, 800 and 1100 and timer 10 at 1200, exactly at the limit,
    // so the limit is included. The next turn of timer 2 is 1400, which ends the loop.
    while (const auto timer = host.nextDueTimer(until)) {
        fired.push_back({timer->due - 200, timer->timerId});
        host.ticks = timer->due;
        host.rearm(*timer);
    }
    EXPECT_EQ(fired,
              (std::vector<std::pair<uint32_t, int>>{{300, 2}, {600, 2}, {900, 2}, {1000, 10}}));
    // The clock goes from 1200 to 1700. Timer 2 is due at 1400 and again at exactly 1700, so
    // finding nothing due afterwards shows that advance handles its last tick too.
    session->advance(500);
    EXPECT_EQ(host.ticks, 1700u);
    EXPECT_FALSE(host.nextDueTimer(1700));
}

TEST_F(ScriptSessionTest, AcceleratorsRunTheirCommandAndGreyedCommandsAreRefused) {
    session->resize({1000, 700});
    session->show();
    // Fitting the sheet first gives the zoom step a known start; the key then reaches the zoom
    // command through its accelerator.
    session->runCommand(CmdFitWholeSheet);
    session->key(VkAdd, {.ctrl = true});
    EXPECT_EQ(session->view().place().zoom, 253);
    EXPECT_THROW(session->runCommand(CmdHatching), ScriptError);
}

TEST_F(ScriptSessionTest, AnswersMustFitTheirMessageBox) {
    host.queueAnswer("message", {4, "answer", {{"cancel"}}});
    EXPECT_EQ(host.message("q", MessageIcon::Question, MessageButtons::YesNoCancel),
              Answer::Cancel);
    // Nothing is queued for this box, so its default button answers and the transcript marks it as
    // the default.
    EXPECT_EQ(host.message("q", MessageIcon::Question, MessageButtons::YesNoDefaultNo), Answer::No);
    host.queueAnswer("message", {6, "answer", {{"cancel"}}});
    try {
        host.message("q", MessageIcon::Question, MessageButtons::YesNo);
        ADD_FAILURE();
    } catch (const ScriptLineError& e) {
        EXPECT_EQ(e.line, 6);
    }
    EXPECT_EQ(out.str(), "message question yes/no/cancel \"q\" -> cancel\n"
                         "message question yes/no(no) \"q\" -> no (default)\n"
                         "message question yes/no \"q\" -> cancel (does not fit)\n");
}

TEST_F(ScriptSessionTest, FileAndInputAnswersAndTheOnesLeftOver) {
    host.queueAnswer(FileDialog, {2, "file", {{"a.plc", true}}});
    host.queueAnswer(FileDialog, {3, "file", {{"cancel"}}});
    host.queueAnswer("Ninput", {5, "input", {{"12", true}}});
    // Saving and opening draw on the same queue, in the order the answers were given.
    EXPECT_EQ(host.chooseSaveFile({}), "a.plc");
    EXPECT_EQ(host.chooseOpenFile({}), std::nullopt);
    // This only looks at the answer still waiting; the dialog below can take it afterwards.
    EXPECT_EQ(host.leftOverAnswer()->line, 5);
    Ninput length("10", "長さ", true);
    EXPECT_EQ(length.ask(host), "12");
    EXPECT_FALSE(length.realSize);
    EXPECT_FALSE(host.leftOverAnswer());
    Ninput unanswered("1", "幅");
    EXPECT_EQ(unanswered.ask(host), std::nullopt);
    host.queueAnswer("Ninput", {7, "input", {{"3", true}, {"realsize"}}});
    Ninput angle("0", "角度");
    // The word realsize fits only a dialog that offers the choice, as the first one does through
    // its third argument. This refusal leaves no line in the transcript.
    EXPECT_THROW(angle.ask(host), ScriptLineError);
    EXPECT_EQ(out.str(), "file save -> \"a.plc\"\n"
                         "file open -> cancel\n"
                         "dialog Ninput \"長さ\" \"10\" -> \"12\"\n"
                         "dialog Ninput \"幅\" \"1\" -> cancel (default)\n");
}

TEST_F(ScriptSessionTest, InputWithTwoValuesAnswersTheNumericMove) {
    host.queueAnswer("Ninput", {2, "input", {{"10", true}, {"-5", true}, {"deform"}}});
    Move move(" 0.0", " 0.0", 100);
    EXPECT_TRUE(move.ask(host));
    EXPECT_EQ(move.right, "10");
    EXPECT_EQ(move.up, "-5");
    EXPECT_TRUE(move.deform);
    // The record has the form a script uses for its answer, so a recorded dialog can be replayed.
    // Cancelling drops the values, though the move still holds them.
    EXPECT_EQ(answerFormFor("move")->record(move, DialogOk), "input \"10\" \"-5\" deform");
    EXPECT_EQ(answerFormFor("move")->record(move, DialogCancel), "input cancel");
    host.queueAnswer("Ninput", {3, "input", {{"1", true}}});
    EXPECT_THROW(move.ask(host), ScriptLineError) << "the move takes two values";
    host.queueAnswer("Ninput", {4, "input", {{"1", true}, {"2", true}}});
    Ninput one("0", "角度");
    EXPECT_THROW(one.ask(host), ScriptLineError) << "the one-value dialog takes one";
}

} // namespace
} // namespace plandrax
