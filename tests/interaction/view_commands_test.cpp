// Tests of the view's zoom, wheel and scroll commands: the new section, the reset placement
// offset, the repaint and the pixel size text.
#include "interaction/view_commands.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Each test fixes a known section of a 2970 x 2100 sheet in a client of 1000 x 700, runs commands
// on the view and compares the new place. The view takes its place from the document's view state,
// and the callback registered in SetUp counts repaints. SetUp leaves the placement offset at 60,
// so that a reset to 0 can be told from an offset that was never touched.
class ViewCommandsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc->sheet.sheetWidth = 2970;
        doc->sheet.sheetHeight = 2100;
        doc->viewState.zoom = 303;
        doc->viewState.originX = -30;
        doc->viewState.originY = -10;
        doc->addView([this] { ++repaints; });
        view = std::make_unique<CPlandraxView>(*doc, host, 1);
        view->placeOffset = 60;
    }

    ViewPlace place() const { return view->place(); }

    static constexpr Extent client{1000, 700};
    int repaints = 0;
    std::unique_ptr<CPlandraxView> view;
};

TEST_F(ViewCommandsTest, ZoomCommandsMoveTheSectionAndRepaint) {
    struct Case {
        ZoomCommand command;
        ViewPlace expected;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {ZoomCommand::WholeSheet, {303, -30, -10}, std::nullopt},
        {ZoomCommand::In, {253, 20, 25}, "ピクセルあたり：0.25mm"},
        {ZoomCommand::Out, {353, -80, -45}, "ピクセルあたり：0.35mm"},
        {ZoomCommand::Percent100, {250, -30, -10}, std::nullopt},
        {ZoomCommand::Percent200, {125, -30, -10}, std::nullopt},
    };
    // Place, offset and counter are set again for each row, so no row depends on the one before.
    // In lowers the zoom 303 by 50 and moves the origin by 50 and 35, a twentieth of the client's
    // sides. WholeSheet expects the place it starts from: even then the offset is cleared and one
    // repaint follows.
    for (const Case& c : cases) {
        view->setPlace({303, -30, -10});
        view->placeOffset = 60;
        repaints = 0;
        EXPECT_EQ(runZoomCommand(*view, c.command, client), c.text);
        EXPECT_EQ(place(), c.expected) << int(c.command);
        EXPECT_EQ(view->placeOffset, 0);
        EXPECT_EQ(repaints, 1);
    }
}

TEST_F(ViewCommandsTest, WheelZoomsWithCtrlAndPansOtherwise) {
    EXPECT_EQ(turnWheel(*view, {.negative = true, .ctrl = true, .px = 300, .py = 100}, client),
              "ピクセルあたり：0.33mm");
    EXPECT_EQ(place(), (ViewPlace{333, -130, -210}));
    EXPECT_EQ(view->placeOffset, 0);
    view->placeOffset = 20;
    // Shift turns the wheel step to the x axis. At zoom 333 the step is 333, so -130 becomes 203
    // while y stays.
    EXPECT_EQ(turnWheel(*view, {.negative = true, .shift = true}, client), std::nullopt);
    EXPECT_EQ(place(), (ViewPlace{333, 203, -210}));
    EXPECT_EQ(view->placeOffset, 0);
    turnWheel(*view, {.negative = false}, client);
    EXPECT_EQ(place(), (ViewPlace{333, 203, 123}));
    EXPECT_EQ(repaints, 3);
}

TEST_F(ViewCommandsTest, ScrollBarsStepAndOnlyMovingCodesRepaint) {
    EXPECT_TRUE(scrollView(*view, true, ScrollCode::LineBack, 0, client));
    // The step is half the zoom, cut to a whole number: 303 / 2 = 151.
    EXPECT_EQ(place().originX, -30 - 151);
    EXPECT_TRUE(scrollView(*view, false, ScrollCode::PageForward, 0, client));
    EXPECT_EQ(place().originY, -10 - 151);
    view->placeOffset = 40;
    EXPECT_FALSE(scrollView(*view, false, ScrollCode::EndScroll, 0, client));
    EXPECT_EQ(view->placeOffset, 0); // every code resets the offset
    EXPECT_EQ(repaints, 2);
    // The thumb sets the origin from the track position and the page.
    EXPECT_TRUE(scrollView(*view, false, ScrollCode::ThumbTrack, 100, client));
    // This comes to -110 * 2100 / 1000 = -231.
    EXPECT_EQ(place().originY, (1000 - 100 - 1010) * 2100 / 1000);
}

} // namespace
} // namespace plandrax
