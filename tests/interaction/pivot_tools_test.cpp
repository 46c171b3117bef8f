// The one-time pivot from the handle or key point under the pointer, and the pointer brought
// to the pivot.
#include "interaction/handle_hit.h"
#include "interaction/key_point_search.h"
#include "interaction/pivot_tools.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Checks how the pivot is taken from the pointer's position and how the pointer is sent to the
// pivot. Handles, key point and starting pivot all have different coordinates, so the resulting
// pivot shows which source was used. oneTimePivot reads the pointer's modes together with the
// view's handle points and the program's key point, then writes the pivot and its fixed flag to
// the document. Each successful change repaints once, which the counter records.
class PivotToolsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc->addView([this] { ++repaints; });
        view = std::make_unique<CPlandraxView>(*doc, host, 7);
        view->handlePoints = {
            {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {15, 15}, NoHandle, {30, 30}, {40, 40}}};
        program.keyPoint = {77, 88};
        doc->working.selection[0] = line(0, 0, 10, 0);
        doc->working.selectionCount = 1;
        doc->pointer.pivotX = 500;
        doc->pointer.pivotY = 600;
    }

    Point pivot() const { return {doc->pointer.pivotX, doc->pointer.pivotY}; }

    int repaints = 0;
    std::unique_ptr<CPlandraxView> view;
    PointerState pointer;
};

TEST_F(PivotToolsTest, TheHandleOrKeyPointUnderThePointerBecomesThePivot) {
    struct Case {
        int32_t pointerMode;
        int32_t menuMode;
        bool keyPoint;
        Point pivot;
    } cases[] = {
        {0, -1, false, {10, 10}},
        {2, -1, true, {20, 20}},
        {ModeKeyPoint, -1, false, {77, 88}},
        {ModePivot, -1, true, {77, 88}},
        {6, -1, true, {77, 88}},
        {-1, 3, false, {10, 20}},
        {-1, ModeKeyPoint, false, {77, 88}},
    };
    // A corner handle wins even over an active key point, as mode 2 gives (20, 20). Modes
    // ModePivot and 6 take the key point and not the handle stored at their place. A negative
    // pointer mode falls back to the menu mode.
    for (const Case& c : cases) {
        pointer.pointerMode = c.pointerMode;
        pointer.menuMode = c.menuMode;
        setKeyPointActive(program, c.keyPoint);
        oneTimePivot(*view, pointer);
        EXPECT_EQ(pivot(), c.pivot) << c.pointerMode << " " << c.menuMode;
        EXPECT_EQ(doc->pointer.pivotFixed, 1);
        // A pointer mode that isn't negative is copied to the menu mode; otherwise the menu mode
        // is kept.
        EXPECT_EQ(pointer.menuMode, c.pointerMode < 0 ? c.menuMode : c.pointerMode);
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(repaints, int(std::size(cases)));
}

TEST_F(PivotToolsTest, WithoutAKnownPositionYesCancelsAndNoTakesTheOrigin) {
    pointer.pointerMode = ModePivot;
    // The answers are used in order: Yes leaves the pivot at (500, 600) and not fixed, No fixes it
    // at (0, 0).
    host.answers = {Answer::Yes, Answer::No};
    oneTimePivot(*view, pointer);
    EXPECT_EQ(pivot(), (Point{500, 600}));
    EXPECT_EQ(doc->pointer.pivotFixed, 0);
    oneTimePivot(*view, pointer);
    EXPECT_EQ(pivot(), (Point{0, 0}));
    EXPECT_EQ(doc->pointer.pivotFixed, 1);
    EXPECT_EQ(host.messageTexts(),
              (std::vector<std::string>{UnknownPivotQuestion, UnknownPivotQuestion}));
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
}

TEST_F(PivotToolsTest, NothingHappensWithoutASelection) {
    doc->working.selectionCount = 0;
    pointer.pointerMode = 0;
    oneTimePivot(*view, pointer);
    EXPECT_EQ(pointerToPivot(*view, {1000, 700}), std::nullopt);
    EXPECT_EQ(doc->pointer.pivotFixed, 0);
    EXPECT_EQ(repaints, 0);
}

TEST_F(PivotToolsTest, ThePointerGoesToAShownPivotOrTheViewCentresItFirst) {
    // Zoom 200 means two sheet units per pixel, with the lower left corner at (100, 300).
    view->setPlace({200, 100, 300});
    // The pivot (500, 600) lies 200 pixels right of the left edge and 150 above the bottom.
    EXPECT_EQ(pointerToPivot(*view, {1000, 700}), (Point{200, 550}));
    EXPECT_EQ(repaints, 0);
    // At 150 pixels wide the view shows x from 100 to 400, so the pivot at 500 is outside.
    // Centring it puts the origin at 500 - 75 * 2 = 350 and 600 - 250 * 2 = 100, and the returned
    // pixel is the middle of the client area.
    EXPECT_EQ(pointerToPivot(*view, {150, 500}), (Point{75, 250}));
    EXPECT_EQ(view->place(), (ViewPlace{200, 350, 100}));
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(pointerToPivot(*view, {150, 500}), (Point{75, 250})) << "now shown";
    EXPECT_EQ(repaints, 1);
}

} // namespace
} // namespace plandrax
