// The corner operations on two selected lines: connect, chamfer, fillet, their refusals and
// their undo.
#include "edit/corners.h"
#include "files/drawing_file.h"
#include "tests/support/document_fixture.h"

#include <numbers>

namespace plandrax {
namespace {

constexpr double Pi = std::numbers::pi;

class CornerTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc->attributes.currentLineWidth = 5;
        doc->attributes.currentLineType = 1;
    }

    // Stores the figures, then selects them in order, as picking them one after the other.
    void storeAndSelect(const std::vector<Figure>& figures) {
        std::vector<int32_t> slots;
        for (const Figure& f : figures) {
            slots.push_back(place(f));
        }
        for (int32_t s : slots) {
            doc->selectById(s);
        }
        host.ticks += 1000; // the next commit is a step of its own
    }

    Figure selected(int i) const { return doc->working.selection[size_t(i)]; }

    Figure stored(int32_t slot) const {
        Figure f;
        decodeFigure(doc->drawing.figureTexts[size_t(slot)], f);
        return f;
    }

    std::string saved() { return writeDrawing(*doc, "a.plc"); }

    // Undo as the command does once the selection is put away.
    void undoStep() {
        doc->clearSelection();
        doc->undo();
    }
};

Point p1(const Figure& f) {
    return {f.x1, f.y1};
}

Point p2(const Figure& f) {
    return {f.x2, f.y2};
}

TEST_F(CornerTest, ConnectDrawsTheNearerEndsToTheCrossingAndCommitsNothing) {
    struct Case {
        Figure a, b;
        Point a1, a2, b1, b2;
    } cases[] = {
        // The horizontal line's P2 and the vertical line's P1 move.
        {line(100, 100, 200, 100),
         line(300, 150, 300, 400),
         {100, 100},
         {300, 100},
         {300, 100},
         {300, 400}},
        // The crossing lies inside both segments: the nearer end still moves.
        {line(0, 100, 400, 100),
         line(100, 0, 100, 300),
         {100, 100},
         {400, 100},
         {100, 100},
         {100, 300}},
        // A tie moves P2.
        {line(0, 100, 200, 100),
         line(100, 0, 100, 200),
         {0, 100},
         {100, 100},
         {100, 0},
         {100, 100}},
        // Oblique lines meet at a rounded point.
        {line(0, 0, 100, 100), line(300, 0, 250, 50), {0, 0}, {150, 150}, {300, 0}, {150, 150}},
    };
    for (const Case& c : cases) {
        doc->clearSelection();
        storeAndSelect({c.a, c.b});
        const std::string before = saved();
        connectLines(*doc);
        EXPECT_EQ(p1(selected(0)), c.a1);
        EXPECT_EQ(p2(selected(0)), c.a2);
        EXPECT_EQ(p1(selected(1)), c.b1);
        EXPECT_EQ(p2(selected(1)), c.b2);
        EXPECT_EQ(doc->working.selectionCount, 2);
        EXPECT_EQ(saved(), before);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CornerTest, ConnectOnOneAxisSpansBothInTheFirstLinesDirection) {
    struct Case {
        Figure a, b, joined;
    } cases[] = {
        {line(0, 50, 100, 50), line(200, 50, 300, 50), line(0, 50, 300, 50)},
        {line(100, 50, 0, 50), line(200, 50, 300, 50), line(300, 50, 0, 50)},
        {line(20, 400, 20, 300), line(20, 100, 20, 350), line(20, 400, 20, 100)},
        {line(20, 300, 20, 400), line(20, 450, 20, 350), line(20, 300, 20, 450)},
    };
    for (const Case& c : cases) {
        doc->clearSelection();
        storeAndSelect({c.a, c.b});
        const int32_t second = selected(1).slot;
        connectLines(*doc);
        ASSERT_EQ(doc->working.selectionCount, 1);
        EXPECT_EQ(p1(selected(0)), p1(c.joined));
        EXPECT_EQ(p2(selected(0)), p2(c.joined));
        EXPECT_EQ(doc->drawing.slotGroup[size_t(second)], -1);
    }
}

TEST_F(CornerTest, TheSecondOfTwoJoinedLinesComesBackWithUndo) {
    storeAndSelect({line(0, 50, 100, 50), line(200, 50, 300, 50)});
    const std::string before = saved();
    connectLines(*doc);
    host.ticks += 1000; // confirmed later: the lengthened line is a step of its own
    doc->rikset();
    EXPECT_NE(saved(), before);
    undoStep();
    EXPECT_EQ(doc->drawing.slotGroup[1], -1);
    doc->undo();
    EXPECT_EQ(saved(), before);
}

TEST_F(CornerTest, RefusalsTellTheirMessageAndChangeNothing) {
    Figure arrowed = line(0, 0, 100, 0);
    arrowed.flags = 2;
    Figure circle;
    circle.kind = KindCircle;
    circle.x1 = circle.y1 = 500;
    circle.size = 50;
    struct Case {
        std::vector<Figure> figures;
        const char* message;
        int code;
    } cases[] = {
        {{line(0, 0, 100, 0)}, TwoLinesOnlyMessage, 1},
        {{line(0, 0, 100, 0), line(0, 10, 100, 10), line(0, 20, 100, 30)}, TwoLinesOnlyMessage, 1},
        {{line(0, 0, 100, 0), circle}, LinesOnlyMessage, 2},
        {{box(0, 0, 100), line(0, 0, 100, 100)}, LinesOnlyMessage, 2},
        {{line(0, 10, 100, 100), arrowed}, NoArrowsMessage, 3},
        {{line(0, 0, 100, 0), line(0, 50, 100, 50)}, NotCrossingMessage, 4},
        {{line(0, 0, 0, 100), line(50, 0, 50, 100)}, NotCrossingMessage, 4},
    };
    for (const Case& c : cases) {
        doc->clearSelection();
        storeAndSelect(c.figures);
        const std::vector<Figure> before(doc->working.selection.begin(),
                                         doc->working.selection.begin() + int(c.figures.size()));
        const std::string file = saved();
        Figure a, b;
        host.messages.clear();
        EXPECT_EQ(checkTwoLines(*doc, a, b), c.code);
        for (void (*run)(CPlandraxDoc&) :
             {connectLines, +[](CPlandraxDoc& d) { chamferCorner(d, 20); },
              +[](CPlandraxDoc& d) { filletCorner(d, 20); }}) {
            run(*doc);
        }
        ASSERT_EQ(host.messages.size(), 4u);
        for (const auto& m : host.messages) {
            EXPECT_EQ(m.text, c.message);
            EXPECT_EQ(m.icon, MessageIcon::Stop);
        }
        EXPECT_EQ(doc->working.selectionCount, int32_t(c.figures.size()));
        EXPECT_TRUE(std::equal(before.begin(), before.end(), doc->working.selection.begin()));
        EXPECT_EQ(saved(), file);
    }
}

TEST_F(CornerTest, ParallelObliqueLinesWouldMeetOffTheSheet) {
    storeAndSelect({line(0, 0, 100, 100), line(0, 50, 100, 150)});
    const std::string file = saved();
    connectLines(*doc);
    chamferCorner(*doc, 20);
    filletCorner(*doc, 20);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>(3, OffSheetMessage));
    EXPECT_EQ(saved(), file);
    EXPECT_EQ(doc->working.selectionCount, 2);
}

TEST_F(CornerTest, ChamferStoresTheTrimmedLinesAndSelectsTheNewOne) {
    storeAndSelect({line(100, 100, 200, 100), line(300, 150, 300, 400)});
    const int32_t a = selected(0).slot, b = selected(1).slot;
    const std::string before = saved();
    chamferCorner(*doc, 20);
    EXPECT_EQ(p2(stored(a)), (Point{280, 100}));
    EXPECT_EQ(p1(stored(b)), (Point{300, 120}));
    ASSERT_EQ(doc->working.selectionCount, 1);
    const Figure joint = stored(selected(0).slot);
    EXPECT_EQ(joint.kind, KindLine);
    EXPECT_EQ(p1(joint), (Point{280, 100}));
    EXPECT_EQ(p2(joint), (Point{300, 120}));
    EXPECT_EQ(joint.lineWidth, 5);
    EXPECT_EQ(joint.lineType, 1);
    EXPECT_EQ(selected(0).pinkMask, PinkAll);
    undoStep();
    EXPECT_EQ(saved(), before);
}

TEST_F(CornerTest, FilletRunsCounterClockwiseThroughTheSmallerTurn) {
    struct Case {
        Figure a, b;
        Point centre;
        double angle1, angle2;
    } cases[] = {
        {line(100, 100, 200, 100), line(300, 150, 300, 400), {280, 120}, 3 * Pi / 2, 2 * Pi},
        // The same corner with the lines taken the other way round.
        {line(300, 150, 300, 400), line(100, 100, 200, 100), {280, 120}, 3 * Pi / 2, 2 * Pi},
        // A corner opening down and to the right.
        {line(500, 500, 700, 500),
         line(500, 300, 500, 500),
         {520, 480},
         Pi / 2 + 2 * Pi,
         Pi + 2 * Pi},
    };
    for (const Case& c : cases) {
        doc->clearSelection();
        storeAndSelect({c.a, c.b});
        const std::string before = saved();
        filletCorner(*doc, 20);
        ASSERT_EQ(doc->working.selectionCount, 1);
        const Figure arc = selected(0);
        EXPECT_EQ(arc.kind, KindArc);
        EXPECT_EQ(p1(arc), c.centre);
        EXPECT_EQ(p2(arc), (Point{c.centre.x + 20, c.centre.y + 20}));
        EXPECT_EQ(arc.size, 20);
        EXPECT_NEAR(arc.angle1, c.angle1, 1e-12);
        EXPECT_NEAR(arc.angle2, c.angle2, 1e-12);
        EXPECT_EQ(arc.lineWidth, 5);
        EXPECT_GE(arc.slot, 0);
        undoStep();
        EXPECT_EQ(saved(), before);
    }
}

// A corner just off the sheet but within the distance passes the first test; the cut ends
// and the fillet's centre must still lie on the sheet.
TEST_F(CornerTest, TheCutEndsAndTheCentreMustLieOnTheSheet) {
    struct Case {
        Figure a, b;
        bool chamfers, fillets;
    } cases[] = {
        // The corner (-5, 10): both cut ends on the sheet.
        {line(100, 10, 200, 10), line(5, 40, 35, 130), true, true},
        // The corner (-15, 10): the steep line's cut end falls at x = -11; the fillet tests
        // only its centre (9, 29).
        {line(100, 10, 200, 10), line(15, 130, 45, 250), false, true},
        // The corner more than the distance off the sheet.
        {line(100, 10, 200, 10), line(5, 100, 35, 190), false, false},
        // The corner (100, 25) and the cut ends (114, 11) and (86, 11) on the sheet, the
        // centre (100, -3) below it.
        {line(95, 30, 120, 5), line(105, 30, 80, 5), true, false},
    };
    for (const Case& c : cases) {
        for (const bool fillet : {false, true}) {
            doc->clearSelection();
            storeAndSelect({c.a, c.b});
            const std::string before = saved();
            const Figure a = selected(0), b = selected(1);
            host.messages.clear();
            (fillet ? filletCorner : chamferCorner)(*doc, 20);
            if (fillet ? c.fillets : c.chamfers) {
                EXPECT_TRUE(host.messages.empty());
                EXPECT_EQ(doc->working.selectionCount, 1);
                undoStep();
                EXPECT_EQ(saved(), before);
            } else {
                EXPECT_EQ(host.messageTexts(), std::vector<std::string>{OffSheetMessage});
                EXPECT_EQ(saved(), before);
                EXPECT_EQ(doc->working.selectionCount, 2);
                EXPECT_EQ(selected(0), a);
                EXPECT_EQ(selected(1), b);
            }
        }
    }
}

} // namespace
} // namespace plandrax
