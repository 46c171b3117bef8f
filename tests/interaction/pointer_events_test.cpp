// Tests of the pointer messages over a painted view: click and rubber-band selection in both
// directions, Shift deselection, the guide and status texts, handle and key point drags, the
// Ctrl slide, the release outside the window, the right click and scrolling near the edge.
#include "interaction/handle_help.h"
#include "interaction/key_point_search.h"
#include "interaction/modifier_keys.h"
#include "interaction/placing.h"
#include "interaction/pointer_events.h"
#include "interaction/text_entry.h"
#include "platform/recording_surface.h"
#include "res/command_ids.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// At zoom 100 with the origin at (0, 0) in a 1000 x 700 client one pixel is one sheet unit;
// the pixel (x, 700 - y) shows the sheet point (x, y).
class PointerEventsTest : public DocumentTest {
protected:
    // The base set-up comes first because it provides doc. The key point flag belongs to program
    // rather than to the view, so it is switched off here to start without an active key point.
    void SetUp() override {
        DocumentTest::SetUp();
        doc->viewState.zoom = 100;
        doc->viewState.originX = 0;
        doc->viewState.originY = 0;
        doc->addView([this] { ++updates; });
        view = std::make_unique<CPlandraxView>(*doc, host, 1);
        view->visibleHeight = 700;
        pointer = std::make_unique<ViewPointer>(ViewPointer{*view, {}});
        setKeyPointActive(program, false);
    }
    // The surface is discarded; the call matters for what OnDraw leaves in the view. Cases paint
    // after placing figures and before pointing at them.
    void paint() {
        RecordingSurface surface(1000, 700);
        view->OnDraw(surface);
    }
    // Turns a sheet point into the pixel that shows it by flipping y: (200, 102) becomes pixel
    // (200, 598). This holds only while zoom and origin are as SetUp leaves them.
    static PointerInput at(Point p, int modifiers = 0, bool leftDown = false) {
        return {p.x, 700 - p.y, modifiers, leftDown};
    }
    PointerOutcome move(Point p, int modifiers = 0, bool leftDown = false) {
        return movePointer(*pointer, at(p, modifiers, leftDown));
    }
    // Shift is given twice, in the input and as the host's key state, so that both sources agree.
    // The host's flag stays set after the press, through the moves of a drag, until release clears
    // it.
    PointerOutcome press(Point p, int modifiers = 0) {
        host.shiftHeld = modifiers & ModShift;
        return pressLeft(*pointer, at(p, modifiers, true));
    }
    PointerOutcome release(Point p, int modifiers = 0) {
        host.shiftHeld = modifiers & ModShift;
        // The outcome is taken before shiftHeld is cleared, because the release has to run with
        // Shift still down.
        PointerOutcome outcome = releaseLeft(*pointer, at(p, modifiers));
        host.shiftHeld = false;
        return outcome;
    }
    // A click that selects, and the paint that shows the selection's handles.
    void clickAndPaint(Point p) {
        // The move comes first so that the pointer state matches the place of the press, and the
        // paint comes last so that it includes the new selection.
        move(p);
        press(p);
        release(p);
        paint();
    }
    // A drag with the button held from a to b in `steps` moves, then the release.
    PointerOutcome drag(Point a, Point b, int modifiers = 0, int steps = 4) {
        move(a, modifiers);
        press(a, modifiers);
        for (int i = 1; i <= steps; ++i) {
            // Multiplying before dividing makes the last step land exactly on b. From (100, 100)
            // to (500, 200) the four moves go to (200, 125), (300, 150), (400, 175) and (500,
            // 200).
            move(a + Point{(b.x - a.x) * i / steps, (b.y - a.y) * i / steps}, modifiers, true);
        }
        return release(b, modifiers);
    }
    std::vector<int32_t> selectedSlots() const {
        std::vector<int32_t> slots;
        for (int32_t i = 0; i < doc->working.selectionCount; ++i) {
            slots.push_back(doc->working.selection[i].slot);
        }
        // Sorting makes the result independent of the order in which figures were picked, so
        // expected lists are written with ascending slots.
        std::sort(slots.begin(), slots.end());
        return slots;
    }
    int updates = 0;
    std::unique_ptr<CPlandraxView> view;
    std::unique_ptr<ViewPointer> pointer;
};

TEST_F(PointerEventsTest, RubberBandsTakeEnclosedOrTouchedFigures) {
    const int32_t inside = place(line(110, 110, 190, 150));
    // Starts at y = 50, below the band from 100 to 200, so the band touches this line without
    // enclosing it.
    const int32_t crossing = place(line(150, 50, 150, 150));
    paint();
    move({100, 100});
    press({100, 100});
    move({150, 150}, 0, true);
    EXPECT_EQ(doc->viewState.guideText, EnclosingBandGuide);
    EXPECT_TRUE(pointer->state.rubberBand.drawn());
    move({200, 200}, 0, true);
    const PointerOutcome up = release({200, 200});
    EXPECT_EQ(selectedSlots(), std::vector{inside});
    EXPECT_EQ(up.status, FunctionKeyLegend);
    EXPECT_TRUE(up.repaint);
    EXPECT_FALSE(pointer->state.rubberBand.drawn());

    // The second band must begin with nothing selected, or the figure from the first one would be
    // counted in its result.
    doc->clearSelection();
    move({200, 200});
    press({200, 200});
    // Going down and to the left selects touched figures too, where the drag up and to the right
    // took enclosed ones only.
    move({150, 150}, 0, true);
    EXPECT_EQ(doc->viewState.guideText, CrossingBandGuide);
    move({100, 100}, 0, true);
    release({100, 100});
    EXPECT_EQ(selectedSlots(), (std::vector{inside, crossing}));
}

TEST_F(PointerEventsTest, ShiftReleaseDeselectsExactlyTheFiguresInTheBand) {
    const int32_t a = place(line(110, 110, 190, 150));
    const int32_t b = place(line(410, 110, 490, 150));
    const int32_t c = place(line(610, 110, 690, 150));
    paint();
    drag({100, 100}, {500, 200});
    ASSERT_EQ(selectedSlots(), (std::vector{a, b}));
    // This band encloses b and c. Since b is selected it drops out, and c, which is not selected,
    // is not added: Shift removes and does not toggle.
    drag({400, 100}, {700, 200}, ModShift);
    EXPECT_EQ(selectedSlots(), std::vector{a});
    (void)c;
}

TEST_F(PointerEventsTest, AClickSelectsWithoutARectangleOrTheLegend) {
    const int32_t a = place(line(100, 100, 300, 100));
    paint();
    move({200, 102});
    press({200, 102});
    // The figure is already selected at the press, before the button comes up. The release
    // therefore has no band to finish and returns no status, unlike the release of a band, which
    // returns the key legend.
    EXPECT_EQ(selectedSlots(), std::vector{a});
    EXPECT_EQ(doc->viewState.guideText,
              "区点にマウスを合わせドラッグで移動させます。\nESCやCRやSPCで確定"
              "\nShiftで基本形のまま大きさ変更\nCtrlで斜線に変形");
    const PointerOutcome up = release({200, 102});
    EXPECT_FALSE(up.status.has_value());
    EXPECT_TRUE(up.repaint);
}

TEST_F(PointerEventsTest, APressAtTheSheetOriginStartsNoBand) {
    // Lies wholly inside the rectangle from (3, 3) to (100, 100), so a band would have selected
    // it. The empty selection shows that none was at work.
    place(line(40, 40, 80, 80));
    paint();
    move({3, 3});
    press({3, 3});
    move({100, 100}, 0, true);
    EXPECT_FALSE(pointer->state.rubberBand.drawn());
    release({100, 100});
    EXPECT_EQ(doc->working.selectionCount, 0);
    EXPECT_EQ(doc->viewState.guideText, SlideGuide);
}

TEST_F(PointerEventsTest, ShiftDragOfALineEnd) {
    const int32_t a = place(line(100, 100, 300, 100));
    paint();
    clickAndPaint({200, 100});
    // The pointer is 2 units off the line's end at (300, 100) in both directions, which still
    // counts as being on that handle.
    const PointerOutcome hover = move({302, 98});
    EXPECT_EQ(pointer->state.pointerMode, 1);
    EXPECT_EQ(hover.shape, PointerShape::SizeAll);
    const PointerOutcome down = press({302, 98}, ModShift);
    EXPECT_TRUE(down.repaint);
    EXPECT_EQ(doc->pointer.buttonDown, 1);
    // The press starts a timer for the first drawing of the drag; pointerTick stops it when it
    // fires.
    EXPECT_EQ(host.timers.count({1, TimerFirstDragDraw}), 1u);
    const PointerOutcome step = move({350, 180}, ModShift, true);
    EXPECT_FALSE(step.repaint) << "a drag step redraws only the overlay";
    EXPECT_TRUE(step.overlay);
    // The status gives the distance from the handle to the snapped pointer in tenths of a
    // millimetre: 360 - 300 = 60 is 6.0 mm and 180 - 100 = 80 is 8.0 mm. The Y distance is shown
    // although the line stays horizontal.
    EXPECT_EQ(step.status, "X=  6.0mm Y=  8.0mm");
    const Figure& f = doc->working.selection[0];
    EXPECT_EQ(f.slot, a);
    EXPECT_EQ((std::array{f.x1, f.y1, f.x2, f.y2}), (std::array{100, 100, 360, 100}))
        << "the snapped pointer (360, 180) moves only x";
    release({350, 180}, ModShift);
    EXPECT_EQ(doc->pointer.buttonDown, 0);
    EXPECT_FALSE(pointer->state.pressed());
}

TEST_F(PointerEventsTest, TheOverlayInvertsTheBandTheCrossAndTheGrabbedFigure) {
    place(line(100, 100, 300, 100));
    paint();
    move({500, 500});
    press({500, 500});
    move({600, 400}, 0, true);
    RecordingSurface band(1000, 700);
    paintPointerOverlay(*pointer, band);
    const auto outlines = band.callsOf(DrawOp::Polyline);
    ASSERT_EQ(outlines.size(), 1u);
    const DrawCall& outline = outlines[0];
    // Points are recorded in sheet units; as pixels the two y values would be 200 and 300. The
    // first corner is repeated at the end to close the outline.
    EXPECT_EQ(outline.points,
              (std::vector<Point>{{500, 500}, {500, 400}, {600, 400}, {600, 500}, {500, 500}}));
    EXPECT_EQ(outline.mix, MixMode::Invert);
    EXPECT_EQ(outline.pen.width, 1);
    release({600, 400});

    clickAndPaint({200, 100});
    move({296, 104}); // the line's end is a handle: no cross
    EXPECT_EQ(view->keyCrossSize, 0);
    move({200, 100});
    press({200, 100});
    // The pointer moves by (40, 60), so the overlay has to show the line from (140, 160) to (340,
    // 160).
    move({240, 160}, 0, true);
    RecordingSurface drag(1000, 700);
    paintPointerOverlay(*pointer, drag);
    const auto lines = drag.callsOf(DrawOp::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{140, 160}, {340, 160}}));
    EXPECT_EQ(lines[0].mix, MixMode::Invert);
    EXPECT_TRUE(drag.callsOf(DrawOp::FillRect).empty()) << "no handle marks while moving";
}

TEST_F(PointerEventsTest, AnOpenTextEntryFollowsTheDrag) {
    place(line(100, 100, 300, 100));
    clickAndPaint({200, 100});
    auto box = std::make_unique<PlainTextEntry>(PixelRect{0, 0, 300, 20});
    // The reference is taken before the box is moved into program, since the pointer is empty
    // afterwards. It stays valid until the entry is replaced by null at the end.
    PlainTextEntry& entry = *box;
    setOpenTextEntry(program, std::move(box));
    doc->attributes.currentTextHeight = 39;
    move({200, 100});
    press({200, 100});
    move({260, 150}, 0, true);
    // The top left corner follows the pointer to pixel (260, 550). The width of 300 is kept, while
    // the height changes from 20 to 30.
    EXPECT_EQ(entry.rect, (PixelRect{260, 550, 560, 580}));
    release({260, 150});
    setOpenTextEntry(program, nullptr);
}

TEST_F(PointerEventsTest, PlainDragOfAHandleMovesTheFigure) {
    place(line(100, 100, 300, 100));
    paint();
    clickAndPaint({200, 100});
    // Without Shift the handle carries the whole line: both ends shift by (40, 60). With Shift the
    // same handle changes one end only.
    drag({300, 100}, {340, 160});
    const Figure& f = doc->working.selection[0];
    EXPECT_EQ((std::array{f.x1, f.y1, f.x2, f.y2}), (std::array{140, 160, 340, 160}));
}

TEST_F(PointerEventsTest, KeyPointDragTakesFiguresThereAndMovesTheSelection) {
    const int32_t a = place(line(100, 100, 300, 100));
    // Shares the point (300, 100) with a, but the case grabs its far end at (300, 300), where a
    // has no point.
    const int32_t b = place(line(300, 100, 300, 300));
    paint();
    clickAndPaint({200, 100});
    ASSERT_EQ(selectedSlots(), std::vector{a});
    move({296, 296});
    ASSERT_TRUE(keyPointActive(program));
    EXPECT_EQ(program.keyPoint, (Point{300, 300}));
    EXPECT_EQ(view->keyCrossSize, pointer->state.pickTolerance);
    EXPECT_EQ(pointer->state.pointerMode, ModeKeyPoint);
    EXPECT_TRUE(
        doc->viewState.guideText.ends_with("\nShiftで水平垂直移動\nCtrlでピンク区点のみ移動"));
    press({296, 296});
    // The press on the key point adds b, which ends there, and keeps a selected.
    EXPECT_EQ(selectedSlots(), (std::vector{a, b}));
    move({337, 343}, 0, true);
    // The pointer at (337, 343) snaps to (340, 340), which is (40, 40) from the key point. The
    // whole selection takes that shift, so a's second end goes from (300, 100) to (340, 140).
    EXPECT_EQ((Point{doc->working.selection[0].x2, doc->working.selection[0].y2}),
              (Point{340, 140}))
        << "the grabbed key point follows the snapped pointer";
}

TEST_F(PointerEventsTest, CtrlDragOnPaperSlidesTheSheet) {
    const int32_t a = place(line(100, 100, 300, 100));
    paint();
    clickAndPaint({200, 100});
    move({500, 500}, ModCtrl);
    press({500, 500}, ModCtrl);
    const PointerOutcome step = move({440, 460}, ModCtrl, true);
    EXPECT_TRUE(step.repaint);
    // The origin moves against the pointer: a drag of (-60, -40) raises it from (0, 0) to (60,
    // 40).
    EXPECT_EQ(view->place(), (ViewPlace{100, 60, 40}));
    EXPECT_EQ(pixelToSheet(view->place(), 700, 440, 700 - 460), (Point{500, 500}))
        << "the pressed sheet point stays under the pointer";
    release({440, 460}, ModCtrl);
    EXPECT_EQ(selectedSlots(), std::vector{a});
}

TEST_F(PointerEventsTest, AReleaseOutsideTheWindowEndsTheBandOnTheNextMove) {
    place(line(110, 110, 190, 150));
    paint();
    move({100, 100});
    press({100, 100});
    move({200, 200}, 0, true);
    // A move without the button flag is the only sign of the lost release. It must drop the band
    // without selecting, although the line lies inside the rectangle.
    move({900, 600}); // the button came up outside the window
    EXPECT_FALSE(pointer->state.pressed());
    EXPECT_FALSE(pointer->state.rubberBand.drawn());
    // A release that arrives late finds no press to finish and selects nothing.
    release({900, 600});
    EXPECT_EQ(doc->working.selectionCount, 0);
}

TEST_F(PointerEventsTest, RightClickMenus) {
    // Reports one command as unavailable, so an entry greyed for this reason can be told from one
    // greyed because of the selected kind.
    const auto available = [](int command) { return command != CmdHatching; };
    ContextMenu paper = clickRight(*pointer, at({123, 456}), available);
    EXPECT_EQ(paper.id, PaperMenuId);
    EXPECT_EQ(paper.items[0].label, "横線(右)　　┝");
    EXPECT_EQ(pointer->state.menuPoint, (Point{123, 456}));
    EXPECT_TRUE(keyPointActive(program));
    // The menu keeps the exact point, while the key point is snapped to multiples of 20: (123,
    // 456) gives (120, 460).
    EXPECT_EQ(program.keyPoint, (Point{120, 460}));

    Figure t;
    t.kind = KindText;
    t.text = "ab";
    doc->working.selection[0] = t;
    doc->working.selectionCount = 1;
    pointer->state.pointerMode = 4;
    ContextMenu texts = clickRight(*pointer, at({0, 0}), available);
    EXPECT_EQ(texts.id, SelectionMenuId);
    // The pointer mode is saved for the menu's commands and then reset, so no handle stays grabbed
    // while the menu is open.
    EXPECT_EQ(pointer->state.menuMode, 4);
    EXPECT_EQ(pointer->state.pointerMode, ModeNone);
    ASSERT_EQ(texts.items.size(), 23u);
    EXPECT_EQ(texts.items[5].label, "線サイズ");
    EXPECT_FALSE(texts.items[5].enabled);
    EXPECT_EQ(texts.items[7].label, "文字高さ");
    EXPECT_TRUE(texts.items[7].enabled);
    EXPECT_EQ(texts.items[0].label, "確定\tESC/CR/SPC");

    doc->working.selection[0] = line(0, 0, 10, 10);
    ContextMenu lines = clickRight(*pointer, at({0, 0}), available);
    EXPECT_TRUE(lines.items[5].enabled);
    EXPECT_FALSE(lines.items[7].enabled);
    EXPECT_FALSE(lines.items[15].enabled) << "a command without a handler is greyed";
}

TEST_F(PointerEventsTest, DraggingNearTheEdgeScrolls) {
    doc->attributes.newFigureSize = 200;
    doc->viewState.zoom = 250;
    move({0, 0});
    // A drag start other than (0, 0) marks a drag in progress; the end of this case sets it back
    // to show that the edge alone does not scroll.
    pointer->state.dragStart = {500, 500};
    pointer->state.lastPixel = {10, 300};
    EXPECT_TRUE(pointerTick(*pointer, TimerHousekeeping, {1000, 700}).repaint);
    // Pixel x = 10 is near the left edge, so the origin moves 100 units to the left.
    EXPECT_EQ(view->place(), (ViewPlace{250, -100, 0}));
    pointer->state.lastPixel = {990, 690};
    pointerTick(*pointer, TimerHousekeeping, {1000, 700});
    // Pixel y runs downwards, so 690 is near the lower edge and lowers the origin's y. The right
    // edge brings x back from -100 to 0 in the same tick.
    EXPECT_EQ(view->place(), (ViewPlace{250, 0, -100}));
    pointer->state.lastPixel = {500, 300};
    EXPECT_FALSE(pointerTick(*pointer, TimerHousekeeping, {1000, 700}).repaint);
    pointer->state.dragStart = {0, 0};
    pointer->state.lastPixel = {10, 300};
    EXPECT_FALSE(pointerTick(*pointer, TimerHousekeeping, {1000, 700}).repaint);
}

TEST_F(PointerEventsTest, TheFirstDragDrawStopsItsTimer) {
    // The timer is keyed by the view's id 1 as given in SetUp; with another id the tick would
    // leave it running.
    host.startTimer(1, TimerFirstDragDraw, 10);
    EXPECT_TRUE(pointerTick(*pointer, TimerFirstDragDraw, {1000, 700}).overlay);
    EXPECT_EQ(host.timers.count({1, TimerFirstDragDraw}), 0u);
}

TEST_F(PointerEventsTest, HandleHelpByKindAndAdjustMode) {
    struct Case {
        FigureKind kind;
        int32_t mode;
        int32_t plusMinus;
        const char* tail;
    };
    // Modes 0 to 3 give help that depends on the figure's kind, while mode 4 gives the key point
    // help even for a line. A text gets no Shift or Ctrl line, and a plusMinus value adds its line
    // at the end.
    const Case cases[] = {
        {KindCircle, 0, 0, "\nShiftで基本形のまま大きさ変更\nCtrlで楕円に変形"},
        {KindArc, 1, 0,
         "\nShiftで基本形のまま大きさ変更\nCtrlで楕円を変形\nCtrl+Shiftで開始・終止点変更"},
        {KindLwPolyline, 2, 0, "\nShiftで基本形のまま大きさ変更\nCtrlで台形に変形"},
        {KindDimension, 3, 0, "\nShiftで区点の移動"},
        {KindSpline, 0, 0, "\nShiftで区点の移動"},
        {KindText, 0, 1, "\n＋,－,UP,DOWNで回転"},
        {KindLine, 4, 2,
         "\nShiftで水平垂直移動\nCtrlでピンク区点のみ移動\n＋,－,UP,DOWNで拡大縮小"},
    };
    for (const Case& c : cases) {
        Figure f;
        f.kind = c.kind;
        doc->working.selection[0] = f;
        doc->working.selectionCount = 1;
        doc->pointer.plusMinusMode = c.plusMinus;
        showHandleHelp(*doc, c.mode);
        EXPECT_EQ(doc->viewState.guideText,
                  std::string("区点にマウスを合わせドラッグで移動させます。\nESCやCRやSPCで確定") +
                      c.tail);
    }
    doc->viewState.guideText = "x";
    // A mode of -1 means no handle, and the guide must keep what it showed before.
    showHandleHelp(*doc, -1);
    EXPECT_EQ(doc->viewState.guideText, "x");
}

} // namespace
} // namespace plandrax
