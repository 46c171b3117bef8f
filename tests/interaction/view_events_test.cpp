// Tests of the view's timers, placement point and focus bookkeeping.
#include "interaction/view_events.h"
#include "model/settings.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Drives the view's event functions by hand, without real time passing: the test host records the
// running timers by window number and timer, with the interval as the value. The view is built as
// window 7, so the timer lookups use that number. Each test calls an event function and then reads
// the host, the document's pointer and view state, or the program's values for the status bar.
class ViewEventsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc->sheet.sheetWidth = 2970;
        doc->sheet.sheetHeight = 2100;
        doc->addView([this] { ++repaints; });
        view = std::make_unique<CPlandraxView>(*doc, host, 7);
    }

    static constexpr Extent client{1000, 700};
    int repaints = 0;
    std::unique_ptr<CPlandraxView> view;
};

TEST_F(ViewEventsTest, StartUpFitShowsTheWholeSheetOnceAndStartsPainting) {
    doc->viewState.viewReady = 0; // as a drawing just read
    startViewTimers(*view);
    EXPECT_EQ(host.timers.at({7, TimerStartFit}), 200);
    // The fit runs once, since its tick stops its own timer. Zoom 303 shows 3030 x 2121 units in
    // 1000 x 700 pixels, which leaves margins of 30 and 10 around the sheet, hence the negative
    // origin.
    onViewTimer(*view, TimerStartFit, client, false);
    EXPECT_FALSE(host.timerRunning(7, TimerStartFit));
    EXPECT_EQ(view->place(), (ViewPlace{303, -30, -10}));
    EXPECT_EQ(doc->viewState.viewReady, 1);
    EXPECT_EQ(repaints, 1);
    // The middle of the client on the snap grid.
    EXPECT_EQ(doc->pointer.placeX, 1480);
    EXPECT_EQ(doc->pointer.placeY, 1060);
    EXPECT_EQ(doc->pointer.pivotX, 1480);
    EXPECT_EQ(doc->pointer.pivotY, 1060);
    // The point above was taken with offset 0; the offset moves on to 20 afterwards, for the next
    // placement.
    EXPECT_EQ(view->placeOffset, 20);
}

TEST_F(ViewEventsTest, PlacementPointsWalkElevenStepsInACycle) {
    doc->viewState.zoom = 250;
    std::vector<int32_t> offsets;
    for (int i = 0; i < 12; ++i) {
        takePlacementPoint(*view, client);
        offsets.push_back(view->placeOffset);
    }
    // After 100 the offset jumps to -100 and climbs back through 0, so the twelfth call repeats
    // the first value.
    EXPECT_EQ(offsets,
              (std::vector<int32_t>{20, 40, 60, 80, 100, -100, -80, -60, -40, -20, 0, 20}));
    view->placeOffset = 40;
    EXPECT_EQ(takePlacementPoint(*view, client), (Point{1300, 840}));
}

TEST_F(ViewEventsTest, HousekeepingRearmsOrClosesWithAnEmptyCaption) {
    EXPECT_FALSE(onViewTimer(*view, TimerHousekeeping, client, false).closeDrawing);
    EXPECT_EQ(host.timers.at({7, TimerHousekeeping}), 500);
    EXPECT_TRUE(onViewTimer(*view, TimerHousekeeping, client, true).closeDrawing);
    // No more ticks while the close asks its question.
    EXPECT_FALSE(host.timerRunning(7, TimerHousekeeping));
    // The user kept the drawing: the ticks go on, so the close box works again.
    closeDeclined(*view);
    EXPECT_EQ(host.timers.at({7, TimerHousekeeping}), 500);
}

TEST_F(ViewEventsTest, FocusHandsTheCountsAndMagnificationToTheStatusBar) {
    place(line(0, 0, 100, 0));
    const int32_t gone = place(line(0, 10, 100, 10));
    place(line(0, 20, 100, 20));
    doc->selectById(gone);
    doc->deleteCommand();
    doc->viewState.zoom = 125;
    // The -1 values cannot result from the focus call, so the checks prove that it wrote both.
    // Zoom 250 stands for 100 percent, so 125 gives 250 * 100 / 125 = 200.
    program.paintedCount = -1;
    program.Settings[SetPendingMagnification] = -1;
    onViewFocusIn(*view);
    EXPECT_EQ(program.paintedCount, 2);
    EXPECT_EQ(program.selectedCount, 0);
    EXPECT_EQ(program.Settings[SetPendingMagnification], 200);
    EXPECT_TRUE(view->hasFocus);
    onViewFocusOut(*view);
    EXPECT_FALSE(view->hasFocus);
}

TEST_F(ViewEventsTest, StopEndsEveryTimer) {
    startViewTimers(*view);
    // Armed by hand, so that a second timer is sure to be running when the stop is called.
    host.startTimer(7, TimerHousekeeping, 500);
    stopViewTimers(*view);
    EXPECT_TRUE(host.timers.empty());
}

} // namespace
} // namespace plandrax
