// Placing new figures, the text entry's commit and moving the selection to a point.
#include "interaction/commit_selection.h"
#include "interaction/key_point_search.h"
#include "interaction/placing.h"
#include "interaction/view_events.h"
#include "model/figure_codec.h"
#include "tests/support/document_fixture.h"

#include <numbers>

namespace plandrax {
namespace {

// Places figures through placeFigure and checks the working selection, the stored text and the
// guide shown to the user. Without an active key point a figure goes to the snapped view centre,
// shifted by an offset that moves on with every placement. Each new figure is stored at once and
// becomes the selection, after changes to the former selection have been committed. A text also
// opens an entry box, whose contents reach the figure at a commit or when the end timer fires.
class PlacingTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        view = std::make_unique<CPlandraxView>(*doc, host, 3);
        doc->viewState.zoom = 250;
        doc->viewState.originX = doc->viewState.originY = 0;
        doc->addView([this] { ++repaints; });
        // An active key point would replace the view centre as the place for the figures, so it
        // has to be off before a test that expects the diagonal.
        setKeyPointActive(program, false);
    }
    // The open entry box belongs to the program, so it is closed here together with the key point
    // and can't be picked up by later work.
    void TearDown() override {
        setOpenTextEntry(program, nullptr);
        setKeyPointActive(program, false);
    }

    // The result refers to the first selected figure, not to a copy. The next placement overwrites
    // it, so a test that needs the slot later has to copy it first.
    const Figure& placed(int command) {
        status = placeFigure(*view, command, client, opener());
        return doc->working.selection[0];
    }

    TextEntryOpener opener() {
        // The box is handed over to the caller and only a plain pointer is kept, which is valid
        // until the entry is closed.
        return [this](const PixelRect& rect) {
            auto box = std::make_unique<PlainTextEntry>(rect);
            entry = box.get();
            return box;
        };
    }

    Figure stored(int32_t slot) const {
        Figure f;
        decodeFigure(doc->drawing.figureTexts[size_t(slot)], f);
        return f;
    }

    static constexpr Extent client{800, 600};
    std::unique_ptr<CPlandraxView> view;
    PlainTextEntry* entry = nullptr;
    std::string status;
    int repaints = 0;
};

TEST_F(PlacingTest, PlacementsWalkDiagonallyInSnapSteps) {
    // The client shows 2000 by 1500 units, so the centre is (1000, 750), snapped to (1000, 760).
    // Each step adds 20 to x and takes 20 from y. The sixth figure uses offset 100; after it the
    // offset wraps to -100, which puts the seventh at (900, 860).
    const Point expected[] = {{1000, 760}, {1020, 740}, {1040, 720}, {1060, 700},
                              {1080, 680}, {1100, 660}, {900, 860},  {920, 840}};
    // These are the offsets left after each placement, one step ahead of the one the figure used.
    const int32_t offsets[] = {20, 40, 60, 80, 100, -100, -80, -60};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Figure& f = placed(PlaceLineRight);
        EXPECT_EQ((Point{f.x1, f.y1}), expected[i]) << i;
        EXPECT_EQ(view->placeOffset, offsets[i]) << i;
    }
    EXPECT_EQ(doc->drawing.figureCount, 8);
    EXPECT_EQ(status, FunctionKeyLegend);
}

TEST_F(PlacingTest, EveryKindHasItsStandardShape) {
    doc->attributes.newFigureSize = 205; // snapped to 200
    doc->attributes.currentLineWidth = 5;
    doc->attributes.currentLineType = 3;
    const struct {
        int command;
        FigureKind kind;
        Point p1, p2, p3, p4;
        const char* guideStart;
    } cases[] = {
        {PlaceLineRight, KindLine, {1000, 760}, {1200, 760}, {}, {}, "横線を置きました。"},
        {PlaceLineLeft, KindLine, {1020, 740}, {820, 740}, {}, {}, "横線を置きました。"},
        {PlaceLineUp, KindLine, {1040, 720}, {1040, 920}, {}, {}, "縦線を置きました。"},
        {PlaceLineDown, KindLine, {1060, 700}, {1060, 500}, {}, {}, "縦線を置きました。"},
        {PlaceBox,
         KindLwPolyline,
         {1080, 680},
         {1080, 880},
         {1280, 880},
         {1280, 680},
         "ＢＯＸを置きました。"},
        {PlaceCircle, KindCircle, {1100, 660}, {}, {}, {}, "円を置きました。"},
        {PlaceArc, KindArc, {900, 860}, {1000, 960}, {}, {}, "円弧を置きました。"},
    };
    // The rows share one running offset, so their order matters: each expects a point one step
    // further along the diagonal, and the arc in the seventh row already starts from the wrapped
    // offset.
    for (const auto& c : cases) {
        const Figure& f = placed(c.command);
        EXPECT_EQ(f.kind, c.kind) << c.command;
        EXPECT_EQ((Point{f.x1, f.y1}), c.p1) << c.command;
        EXPECT_EQ((Point{f.x2, f.y2}), c.p2) << c.command;
        EXPECT_EQ((Point{f.x3, f.y3}), c.p3) << c.command;
        EXPECT_EQ((Point{f.x4, f.y4}), c.p4) << c.command;
        EXPECT_EQ(f.lineWidth, 5);
        EXPECT_EQ(f.lineType, 3);
        EXPECT_EQ(f.pinkMask, PinkAll);
        EXPECT_EQ(f.pattern, 1);
        EXPECT_TRUE(doc->viewState.guideText.starts_with(c.guideStart)) << doc->viewState.guideText;
        EXPECT_TRUE(
            doc->viewState.guideText.ends_with("区点にマウスを合わせドラッグで\n移動させます。"));
        EXPECT_EQ(doc->working.selectionCount, 1);
        Figure copy = f;
        // Placing writes to the document at once, so the stored text must equal the encoding of
        // the selected figure.
        EXPECT_EQ(doc->drawing.figureTexts[size_t(f.slot)], encodeFigure(copy, false)) << c.command;
    }
    // The arc was the last row, so it is still the selection. Its size is half of the snapped
    // figure size of 200.
    const Figure& arc = doc->working.selection[0];
    EXPECT_EQ(arc.size, 100);
    EXPECT_NEAR(arc.angle1, 270 * std::numbers::pi / 180, 1e-9);
    EXPECT_NEAR(arc.angle2, 90 * std::numbers::pi / 180, 1e-9);
}

TEST_F(PlacingTest, TheDimensionTakesThePlacementPointTwice) {
    const Figure& f = placed(PlaceDimension);
    // One dimension advances the offset by two steps, from 0 to 40, and lands on the second point
    // of the diagonal, (1020, 740), not on the first.
    EXPECT_EQ(view->placeOffset, 40);
    EXPECT_EQ(f.kind, KindDimension);
    EXPECT_EQ((Point{f.x1, f.y1}), (Point{1020, 740}));
    EXPECT_EQ((Point{f.x2, f.y2}), (Point{1220, 740}));
    EXPECT_EQ((Point{f.x3, f.y3}), (Point{1020, 780}));
    EXPECT_EQ(f.lineWidth, 1);
    EXPECT_EQ(f.text, "#");
    EXPECT_TRUE(doc->viewState.guideText.ends_with("F5を押して回転させます。"));
}

TEST_F(PlacingTest, TheWaveLineGetsItsControlPoints) {
    const Figure& f = placed(PlaceWave);
    EXPECT_EQ((Point{f.x4, f.y4}), (Point{1200, 760}));
    // The inner control points must have been computed: left at their default they would be (0,
    // 0), far away from the line between (1000, 760) and (1200, 760).
    EXPECT_NE((Point{f.x2, f.y2}), (Point{0, 0}));
    EXPECT_NE((Point{f.x3, f.y3}), (Point{0, 0}));
}

TEST_F(PlacingTest, ARightClickPointPlacesTheCircleThere) {
    program.keyPoint = {1240, 560}; // the snapped point of a right click at (1234, 567)
    setKeyPointActive(program, true);
    const Figure& f = placed(PlaceCircle);
    // The key point is taken as it is, without the diagonal offset.
    EXPECT_EQ((Point{f.x1, f.y1}), (Point{1240, 560}));
    EXPECT_EQ(stored(f.slot).x1, 1240);
}

TEST_F(PlacingTest, PlacingFirstStoresTheSelectedFiguresChanges) {
    const Figure& first = placed(PlaceLineRight);
    // The slot is copied now because placing the box replaces the figure that first refers to.
    const int32_t slot = first.slot;
    doc->working.selection[0].x2 += 100; // a drag that is not yet committed
    placed(PlaceBox);
    // The line ran from 1000 to 1200 and the uncommitted drag added 100, so 1300 in the stored
    // text shows that the change wasn't lost.
    EXPECT_EQ(stored(slot).x2, 1300);
    EXPECT_EQ(doc->working.selectionCount, 1);
    EXPECT_EQ(doc->working.selection[0].kind, KindLwPolyline);
}

TEST_F(PlacingTest, ATextOpensTheEntryBoxAndIsStoredWhenItEnds) {
    doc->attributes.currentTextHeight = 32;
    const Figure& f = placed(PlaceText);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(program.Settings[SetTextEntryOpen], 1);
    EXPECT_EQ(entry->rect, (PixelRect{400, 300, 700, 324}));
    EXPECT_EQ((Point{f.x1, f.y1}), (Point{1020, 760}));
    EXPECT_EQ(f.kind, KindText);
    EXPECT_EQ(f.size, 32);
    EXPECT_EQ(doc->viewState.guideText, "文字を仮置きしました。\n文字を入力してください。");
    const int32_t slot = f.slot;
    // The entry holds CP932 bytes, so the UTF-8 text is converted before it is put there, and the
    // stored text is converted back for the comparison.
    entry->cp932 = typeIntoEntry("平面図").split.cp932;
    // Ending the entry only starts a timer. The text is stored and the box closed when view 3
    // handles that timer, so checks made before the next call would still find the entry open.
    endTextEntry(host, 3);
    EXPECT_EQ(host.timers.at({3, TimerTextEntryEnd}), 100);
    onViewTimer(*view, TimerTextEntryEnd, client, false);
    EXPECT_FALSE(host.timerRunning(3, TimerTextEntryEnd));
    EXPECT_EQ(program.Settings[SetTextEntryOpen], 0);
    EXPECT_EQ(openTextEntry(program), nullptr);
    EXPECT_EQ(cp932ToUtf8(stored(slot).text), "平面図");
    EXPECT_EQ(doc->working.selectionCount, 1);
    EXPECT_EQ(doc->viewState.guideText, TextPlacedGuide);
}

TEST_F(PlacingTest, AnEmptyEntryLeavesNoText) {
    const int32_t slot = placed(PlaceText).slot;
    // The figure takes its slot, with group 0, before anything has been typed. The commit of an
    // empty entry then frees the slot, setting the group to -1, without a message.
    EXPECT_EQ(doc->drawing.slotGroup[size_t(slot)], 0);
    commitSelection(*doc);
    EXPECT_EQ(doc->drawing.slotGroup[size_t(slot)], -1);
    EXPECT_EQ(doc->working.selectionCount, 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PlacingTest, ALongEntryIsCutAtACharacterBoundary) {
    const int32_t slot = placed(PlaceText).slot;
    std::string kana;
    for (int i = 0; i < 60; ++i) {
        kana += "あ";
    }
    // The single leading byte shifts the two-byte characters to odd positions, so that the cut at
    // 100 bytes falls inside one.
    const std::string typed = "a" + utf8ToCp932(kana);
    ASSERT_EQ(typed.size(), 121u);
    entry->cp932 = typed;
    commitSelection(*doc);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{TextTooLongMessage});
    // Byte 100 would split the 50th kana: the text keeps "a" and 49 of them.
    EXPECT_EQ(stored(slot).text, typed.substr(0, 99));
}

TEST_F(PlacingTest, A120ByteEntryKeepsTheFirst100Bytes) {
    const int32_t slot = placed(PlaceText).slot;
    // With single-byte characters alone the cut needs no adjustment and keeps the full 100 bytes.
    entry->cp932 = std::string(120, 'k');
    commitSelection(*doc);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{TextTooLongMessage});
    EXPECT_EQ(stored(slot).text, std::string(100, 'k'));
}

TEST_F(PlacingTest, TabsBecomeSpacesToTheNextMultipleOfFour) {
    const struct {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"ab\tc", "ab  c"},
        {"\tx", "    x"},
        {"abcd\te", "abcd    e"},
        {"abc\t\t", "abc     "},
    };
    // A tab adds at least one space and up to four: after "abcd" the column is already a multiple
    // of four, so it adds four, while after "abc" it adds one.
    for (const auto& c : cases) {
        makeTextFigure(*doc, 0, 10, 20, c.text);
        EXPECT_EQ(doc->working.selection[0].text, c.expanded) << c.text;
    }
    // Expanded in full this would be 508 characters: 4 for the x with its first tab and 4 for each
    // of the other 126. The text is cut at 255.
    makeTextFigure(*doc, 0, 10, 20, "x" + std::string(127, '\t'));
    EXPECT_EQ(doc->working.selection[0].text.size(), 255u);
    // The input is 263 bytes, with the two-byte characters ending at byte 63, so it has to be
    // shortened although it has no tabs.
    makeTextFigure(*doc, 0, 10, 20,
                   "x" + utf8ToCp932(std::string(50, ' ') + "漢字漢字漢字") +
                       std::string(200, 'a'));
    EXPECT_LE(doc->working.selection[0].text.size(), 255u);
}

TEST_F(PlacingTest, MakeTextFigureTakesTheCurrentTextAttributes) {
    doc->attributes.currentTextHeight = 25;
    doc->attributes.currentWidthRatio = 12;
    doc->attributes.currentSpacing = 10;
    doc->attributes.currentTextAngle = 1.5;
    doc->attributes.currentAlignment = 2;
    doc->attributes.currentFont = 3;
    doc->attributes.currentLineWidth = 5;
    // The figure goes into the given place of the selection, here the third. Its slot is -1, as it
    // isn't in the document yet.
    makeTextFigure(*doc, 2, 10, 20, "A");
    const Figure& f = doc->working.selection[2];
    EXPECT_EQ(f, (Figure{-1, KindText, 0,  10, 20,  0, 0, 0, 0,       0,
                         0,  25,       12, 10, 1.5, 2, 5, 3, PinkAll, "A"}));
}

TEST_F(PlacingTest, MoveSelectionToPutsTheSnappedCentreOfTheFirstPointsThere) {
    doc->working.selection[0] = line(100, 100, 200, 100);
    doc->working.selection[1] = line(151, 300, 151, 400);
    doc->working.selectionCount = 2;
    // Each point moves by the same (880, 800), the way from the snapped centre to the target. So
    // the figures keep their distance, and 151 becomes 1031, which isn't on the snap grid.
    moveSelectionTo(*doc, {1000, 1000}); // centre (125, 200) snaps to (120, 200)
    EXPECT_EQ((Point{doc->working.selection[0].x1, doc->working.selection[0].y1}),
              (Point{980, 900}));
    EXPECT_EQ((Point{doc->working.selection[0].x2, doc->working.selection[0].y2}),
              (Point{1080, 900}));
    EXPECT_EQ((Point{doc->working.selection[1].x2, doc->working.selection[1].y2}),
              (Point{1031, 1200}));
    EXPECT_EQ(doc->working.selection[1].pinkMask, PinkAll);
}

} // namespace
} // namespace plandrax
