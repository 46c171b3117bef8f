// Rotation, mirroring, scaling and the numeric move of the selection about the pivot, the
// typed values' readings and the scale prompt's extent line.
#include "edit/expression.h"
#include "edit/move_by_numbers.h"
#include "edit/transform_commands.h"
#include "edit/transform_selection.h"
#include "interaction/move.h"
#include "interaction/ninput.h"
#include "res/command_ids.h"
#include "tests/support/document_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace plandrax {
namespace {

// Checks what the selection transforms do to coordinates, angles, messages and undo, using
// hand-computed results about a pivot at (100, 100). Most tests write figures straight into the
// working selection, call a transform directly or look its command up by id, and read the points
// back from the same records. Tests of copying and undo first place figures in the drawing,
// because they compare its stored texts. Dialog answers are queued on the scripted host before the
// command that asks for them, and the host collects the messages and dialog names checked
// afterwards.
constexpr double Pi = std::numbers::pi;

// Takes the points as x1, y1 to x4, y4. A shorter list leaves the rest at zero, so {200, 100} sets
// only the first point.
Figure figure(FigureKind kind, std::array<int32_t, 8> p, double a1 = 0, double a2 = 0) {
    Figure f;
    f.kind = kind;
    f.x1 = p[0];
    f.y1 = p[1];
    f.x2 = p[2];
    f.y2 = p[3];
    f.x3 = p[4];
    f.y3 = p[5];
    f.x4 = p[6];
    f.y4 = p[7];
    f.angle1 = a1;
    f.angle2 = a2;
    return f;
}

// Inverse of the point order in figure(), so one comparison covers all eight coordinates,
// including those a kind does not use.
std::array<int32_t, 8> points(const Figure& f) {
    return {f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4, f.y4};
}

class TransformTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc->pointer.pivotX = 100;
        doc->pointer.pivotY = 100;
    }

    // Replaces the selection without touching the drawing, so these figures have no text stored
    // there. Tests that look at figureTexts use place() and selectById() instead.
    void selectFigures(std::initializer_list<Figure> figures) {
        doc->working.selectionCount = 0;
        for (const Figure& f : figures) {
            doc->working.selection[size_t(doc->working.selectionCount++)] = f;
        }
    }

    Figure& selected(int i = 0) { return doc->working.selection[size_t(i)]; }

    // Answers the next one-value dialog with `typed` and OK.
    void answerValue(const std::string& typed) {
        // The lambda runs later, when the dialog is shown, so it holds its own copy of the typed
        // text. Queue the answer before running the command.
        host.dialogAnswers.push_back([typed](DialogRules& rules) {
            static_cast<Ninput&>(rules).value = typed;
            return DialogOk;
        });
    }

    // Goes through the command table, so the id's entry there is tested along with the transform.
    // An id that is not in the table fails the test.
    void run(int id) {
        for (const TransformCommand& c : transformCommands()) {
            if (c.id == id) {
                c.run(*doc);
                return;
            }
        }
        FAIL() << "no command " << id;
    }
};

// Results round to the nearest unit: 100 units turned by 30 degrees give 86.6 across and 50 up, so
// x becomes 186.6, stored as 187, and on the other side 13.4, stored as 13. The pivot itself stays
// put at any angle.
TEST_F(TransformTest, RotatePointTurnsAboutThePivotToWholeUnits) {
    struct Case {
        Point p;
        double a;
        Point turned;
    } cases[] = {
        {{200, 100}, Pi / 2, {100, 200}}, {{200, 100}, Pi, {0, 100}},
        {{200, 100}, Pi / 6, {187, 150}}, {{0, 100}, Pi / 6, {13, 50}},
        {{100, 100}, 1.0, {100, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rotatePoint(*doc, c.p, c.a), c.turned) << c.p.x << "," << c.p.y << " by " << c.a;
    }
}

// The 7s and 9s mark coordinates that a kind does not use and must come back unchanged. For the
// line, (200, 150) lies (100, 50) from the pivot, which turns to (-50, 100) and so lands on (50,
// 200).
TEST_F(TransformTest, AQuarterTurnTurnsTheUsedPointsOfEachKind) {
    struct Case {
        Figure before;
        std::array<int32_t, 8> after;
    } cases[] = {
        {figure(KindLine, {200, 100, 200, 150, 7, 7, 7, 7}), {100, 200, 50, 200, 7, 7, 7, 7}},
        {figure(KindCircle, {200, 100, 9, 9, 9, 9, 9, 9}), {100, 200, 9, 9, 9, 9, 9, 9}},
        {figure(KindText, {200, 100, 9, 9, 9, 9, 9, 9}), {100, 200, 9, 9, 9, 9, 9, 9}},
        {figure(KindLwPolyline, {100, 100, 200, 100, 200, 150, 100, 150}),
         {100, 100, 100, 200, 50, 200, 50, 100}},
        {figure(KindSpline, {110, 100, 120, 100, 130, 100, 140, 100}),
         {100, 110, 100, 120, 100, 130, 100, 140}},
    };
    for (const Case& c : cases) {
        selectFigures({c.before});
        EXPECT_EQ(rotateSelection(*doc, Pi / 2), 0);
        EXPECT_EQ(points(selected()), c.after) << c.before.kind;
    }
    EXPECT_TRUE(host.messages.empty());
}

// An arc's second point is its first plus the two radii, not a point to be turned. Here the radii
// are 100 and 50; after the turn the centre is (100, 200) and the second point (150, 300), so they
// are 50 and 100.
TEST_F(TransformTest, AnArcTurnedAQuarterSwapsItsRadiiAndAdvancesItsAngles) {
    selectFigures({figure(KindArc, {200, 100, 300, 150, 0, 0, 0, 0}, 0, Pi / 2)});
    rotateSelection(*doc, Pi / 2);
    EXPECT_EQ(points(selected()), (std::array<int32_t, 8>{100, 200, 150, 300, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(selected().angle1, Pi / 2);
    EXPECT_DOUBLE_EQ(selected().angle2, Pi);
    EXPECT_TRUE(host.messages.empty());
}

// 350.4 + 90 = 440.4 degrees, which wraps to 80.4 and is kept as 80. The second turn takes the
// text to 90.3, kept as 90, while 10.3 degrees holds no whole quarter for the arc, whose angles
// stay at 80.
TEST_F(TransformTest, AnglesPastAWholeTurnWrapAndAreWholeDegrees) {
    const double a = 350.4 * Pi / 180;
    selectFigures({figure(KindText, {100, 100}, a), figure(KindArc, {100, 100, 110, 120}, a, a)});
    rotateSelection(*doc, Pi / 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(selected(i).angle1 * 180 / Pi, 80, 1e-9) << i;
    }
    rotateSelection(*doc, 10.3 * Pi / 180);
    EXPECT_NEAR(selected(0).angle1 * 180 / Pi, 90, 1e-9);
    EXPECT_NEAR(selected(1).angle1 * 180 / Pi, 80, 1e-9) << "an arc turns by whole quarters";
}

// The radii, 50 and 100, differ and run along the axes, so a 30 degree turn moves only the centre
// and leaves radii and angles alone. The message comes once for each such arc; the line between
// them adds none.
TEST_F(TransformTest, ATiltedArcIsToldOnceEachAndKeepsItsRadii) {
    const Figure arc = figure(KindArc, {300, 100, 350, 200, 0, 0, 0, 0}, 0, Pi);
    selectFigures({arc, figure(KindLine, {0, 0, 10, 0}), arc});
    rotateSelection(*doc, Pi / 6);
    EXPECT_EQ(host.messageTexts(),
              (std::vector<std::string>{TiltedEllipseMessage, TiltedEllipseMessage}));
    const Figure& turned = selected(0);
    EXPECT_EQ((Point{turned.x1, turned.y1}), rotatePoint(*doc, {300, 100}, Pi / 6));
    EXPECT_EQ(turned.x2 - turned.x1, 50);
    EXPECT_EQ(turned.y2 - turned.y1, 100);
    EXPECT_DOUBLE_EQ(turned.angle2, Pi);
}

// The text lies away from the pivot and has an angle of its own, so a change to either its place
// or its angle would show in the comparison of the whole figure.
TEST_F(TransformTest, RotatingKeepingTextsLeavesTextsWhereTheyAre) {
    const Figure text = figure(KindText, {300, 300}, 0.5);
    selectFigures({figure(KindLine, {200, 100, 300, 100}), text});
    EXPECT_EQ(rotateKeepingTexts(*doc, Pi / 2), 0);
    EXPECT_EQ(points(selected(0)), (std::array<int32_t, 8>{100, 200, 100, 300}));
    EXPECT_EQ(selected(1), text);
}

// Left-right maps x to 200 - x, so 150 becomes 50; top-bottom does the same to y. Texts keep their
// angles, and an arc's second point keeps its offset from the centre. An arc's start and end
// angles change places: the new start comes from the old end. EXPECT_DOUBLE_EQ allows only a few
// units in the last place, so the constant 9.4248 has to match to the digit.
TEST_F(TransformTest, MirroringReflectsTheUsedPointsAndTheArcAngles) {
    struct Case {
        MirrorAxis axis;
        Figure before;
        std::array<int32_t, 8> after;
        double angle1;
        double angle2;
    } cases[] = {
        {MirrorAxis::LeftRight,
         figure(KindLine, {150, 10, 30, 20, 7, 7, 7, 7}),
         {50, 10, 170, 20, 7, 7, 7, 7},
         0,
         0},
        {MirrorAxis::TopBottom,
         figure(KindLwPolyline, {0, 110, 10, 110, 10, 120, 0, 120}),
         {0, 90, 10, 90, 10, 80, 0, 80},
         0,
         0},
        {MirrorAxis::LeftRight,
         figure(KindText, {150, 10, 9, 9, 9, 9, 9, 9}, 0.5, 1),
         {50, 10, 9, 9, 9, 9, 9, 9},
         0.5,
         1},
        {MirrorAxis::TopBottom,
         figure(KindCircle, {150, 130, 9, 9, 9, 9, 9, 9}),
         {150, 70, 9, 9, 9, 9, 9, 9},
         0,
         0},
        {MirrorAxis::LeftRight,
         figure(KindArc, {150, 100, 170, 130, 9, 9, 9, 9}, 0, Pi / 2),
         {50, 100, 70, 130, 9, 9, 9, 9},
         9.4248 - Pi / 2,
         9.4248},
        {MirrorAxis::TopBottom,
         figure(KindArc, {150, 120, 170, 130, 9, 9, 9, 9}, 0, Pi / 2),
         {150, 80, 170, 90, 9, 9, 9, 9},
         2 * Pi - Pi / 2,
         2 * Pi},
    };
    for (const Case& c : cases) {
        selectFigures({c.before});
        EXPECT_EQ(mirrorSelection(*doc, c.axis), 0);
        EXPECT_EQ(points(selected()), c.after) << c.before.kind;
        EXPECT_DOUBLE_EQ(selected().angle1, c.angle1) << c.before.kind;
        EXPECT_DOUBLE_EQ(selected().angle2, c.angle2) << c.before.kind;
    }
}

TEST_F(TransformTest, AMirroredCopyKeepsTheOriginalsAndSelectsTheCopies) {
    const int32_t slot = place(line(150, 10, 190, 10));
    doc->selectById(slot);
    // Set after selecting, so the mirror line is at x = 100 whatever selecting did to the pivot.
    doc->pointer.pivotX = 100;
    const std::string original = doc->drawing.figureTexts[size_t(slot)];
    run(CmdFlipCopyLeftRight);
    EXPECT_EQ(doc->drawing.figureCount, 2);
    EXPECT_EQ(doc->drawing.figureTexts[size_t(slot)], original);
    ASSERT_EQ(doc->working.selectionCount, 1);
    EXPECT_EQ(selected().slot, 1);
    EXPECT_EQ(points(selected())[0], 50);
    // The copy's stored text and its working record must agree, which shows that the copy was
    // committed and not only changed in the selection.
    EXPECT_EQ(doc->drawing.figureTexts[1], encodeFigure(selected(), false));
}

// The document is kept from one command to the next, so the drawing grows and each round compares
// only the figures present before its command.
TEST_F(TransformTest, EveryCommittingCommandIsUndoneInOneStep) {
    for (int id : {CmdRotateLeft90, CmdRotate180, CmdRotateRight90, CmdRotateLeft90KeepTexts,
                   CmdFlipUpDown, CmdFlipLeftRight, CmdFlipCopyUpDown, CmdFlipCopyLeftRight}) {
        const int32_t slot = place(line(150, 10, 190, 60));
        const int32_t count = doc->drawing.figureCount;
        const std::vector<std::string> before(doc->drawing.figureTexts.begin(),
                                              doc->drawing.figureTexts.begin() + count);
        host.ticks += 1000;
        doc->selectById(slot);
        doc->pointer.pivotX = doc->pointer.pivotY = 100;
        run(id);
        doc->clearSelection();
        doc->undo();
        EXPECT_TRUE(std::equal(before.begin(), before.end(), doc->drawing.figureTexts.begin()))
            << id;
        // Undo may leave the figure count raised after a copying command; the slots that were
        // added must then be marked with group -1.
        for (int32_t added = count; added < doc->drawing.figureCount; ++added) {
            EXPECT_EQ(doc->drawing.slotGroup[size_t(added)], -1) << id;
        }
        host.ticks += 1000;
    }
    EXPECT_TRUE(host.messages.empty());
}

// Coordinates are cut toward the pivot while sizes round: 25 / 3 = 8.33 gives 8. The second
// command works on the first one's result, so 99 doubles to 198 and x becomes 298. Line type and
// width do not scale, even for a text.
TEST_F(TransformTest, ScalingTruncatesTowardThePivotAndRoundsSizes) {
    Figure text = figure(KindText, {400, 100, 100, 100, 100, 100, 100, 100});
    text.size = 25;
    text.lineType = 12;
    text.lineWidth = 3;
    selectFigures({text});
    run(CmdScale1_3);
    EXPECT_EQ(selected().x1, 199) << "300 units from the pivot become 99";
    EXPECT_EQ(selected().size, 8);
    run(CmdScale2x);
    EXPECT_EQ(selected().x1, 298);
    EXPECT_EQ(selected().size, 16);
    EXPECT_EQ(selected().lineType, 12);
    EXPECT_EQ(selected().lineWidth, 3);
    // -50 lies 150 left of the pivot, so ten times that gives 100 - 1500 = -1400. The other end
    // would pass the 32-bit range and stops at its limit instead of wrapping.
    selectFigures({figure(KindLine, {-50, 100, 1000000000, 100})});
    run(CmdScale10x);
    EXPECT_EQ(points(selected())[0], -1400);
    EXPECT_EQ(points(selected())[2], INT32_MAX) << "held to the coordinate range";
}

// A cleared pivotFixed is the sign that the commit ran. Scaling leaves it set, since it only
// changes the selection. Even the commits must add no figure and leave the document unmodified.
TEST_F(TransformTest, NothingSelectedIsToldAndTheCommitsStillRun) {
    for (int id : {CmdRotateLeft90, CmdRotateLeft90KeepTexts, CmdFlipUpDown, CmdFlipCopyUpDown,
                   CmdScale1_10}) {
        host.messages.clear();
        doc->pointer.pivotFixed = 1;
        run(id);
        EXPECT_EQ(host.messageTexts(), std::vector<std::string>{SelectFirstMessage}) << id;
        const bool commits = id != CmdScale1_10;
        EXPECT_EQ(doc->pointer.pivotFixed, commits ? 0 : 1) << id;
    }
    EXPECT_EQ(doc->drawing.figureCount, 0);
    EXPECT_FALSE(doc->isModified());
}

// A negative rotation gains 360 before being held to 0 to 360: -90 gives 270, while -400 gives -40
// and so 0. A scale of zero or less reads as 1, so that a mistyped value cannot collapse the
// selection, and the upper limit is 10000. Fractions survive, as 17.2/15 shows.
TEST_F(TransformTest, TypedValuesAreClampedAndTextsThatAreNoNumberReadAsZero) {
    struct Case {
        const char* typed;
        double degrees;
        double factor;
    } cases[] = {
        {"45", 45, 45}, {"-90", 270, 1},       {"400", 360, 400},
        {"-400", 0, 1}, {"abc", 0, 1},         {"360/5", 72, 72},
        {"0", 0, 1},    {"20000", 360, 10000}, {"17.2/15", 17.2 / 15, 17.2 / 15},
    };
    for (const Case& c : cases) {
        const double value = evaluateExpression(c.typed);
        EXPECT_NEAR(typedRotation(value), c.degrees * Pi / 180, 1e-12) << c.typed;
        EXPECT_DOUBLE_EQ(typedScale(value), c.factor) << c.typed;
    }
}

TEST_F(TransformTest, TheTypedRotationAndScaleAskFirstAndCancelChangesNothing) {
    const Figure start = figure(KindLine, {200, 100, 300, 100});
    selectFigures({start});
    answerValue("90");
    run(CmdRotateCustom);
    EXPECT_EQ(points(selected()), (std::array<int32_t, 8>{100, 200, 100, 300}));
    selectFigures({start});
    // Text that is no number reads as factor 1, so OK leaves the figure as it was. The single
    // comparison with `start` below covers both this scaling and the cancelled rotation.
    answerValue("abc");
    run(CmdScaleCustom);
    host.dialogAnswers.push_back([](DialogRules&) { return DialogCancel; });
    run(CmdRotateCustom);
    EXPECT_EQ(selected(), start);
    EXPECT_EQ(host.dialogsShown, (std::vector<std::string>{"Ninput", "Ninput", "Ninput"}));
    EXPECT_TRUE(host.messages.empty());
}

// Ten units make a millimetre on paper, and the scale denominator multiplies that: 300 units are
// 30 mm at 1:1 and 3000 mm at 1:100. A circle's size is its radius, so 50 gives 10 mm across. In
// the last case the circle reaches x = 150 beside a box 100 wide and 250 high; 15 by 25 mm doubles
// to 30 by 50.
TEST_F(TransformTest, TheScalePromptEndsWithTheExtentInRealMillimetres) {
    Figure circle = figure(KindCircle, {100, 100});
    circle.size = 50;
    Figure text = figure(KindText, {0, 0});
    text.text = "abc";
    text.size = 30;
    text.lineType = 10;
    struct Case {
        std::vector<Figure> figures;
        int32_t scale;
        const char* line;
    } cases[] = {
        {{}, 1, "現在の幅 0mm 高 0mm"},
        {{figure(KindLine, {0, 0, 300, 40})}, 1, "現在の幅 30mm 高 4mm"},
        {{figure(KindLine, {0, 0, 300, 40})}, 100, "現在の幅 3000mm 高 400mm"},
        {{circle}, 1, "現在の幅 10mm 高 10mm"},
        {{figure(KindArc, {100, 100, 150, 120})}, 1, "現在の幅 10mm 高 4mm"},
        {{text}, 1, "現在の幅 4mm 高 0mm"},
        {{figure(KindLwPolyline, {0, 0, 100, 0, 100, 250, 0, 250}), circle},
         2,
         "現在の幅 30mm 高 50mm"},
    };
    for (const Case& c : cases) {
        // Repeats selectFigures, which takes an initializer list and so cannot be given the case's
        // vector.
        doc->working.selectionCount = 0;
        for (const Figure& f : c.figures) {
            doc->working.selection[size_t(doc->working.selectionCount++)] = f;
        }
        doc->sheet.scaleDenominator = c.scale;
        EXPECT_EQ(extentLine(*doc), c.line);
    }
}

// Answers the next numeric move with the two amounts and the check box.
void answerMove(ScriptedHost& host, std::string right, std::string up, bool deform = false) {
    host.dialogAnswers.push_back([=](DialogRules& rules) {
        // The cast throws if another dialog is shown, so a wrong dialog cannot pass unnoticed.
        auto& move = dynamic_cast<Move&>(rules);
        move.right = right;
        move.up = up;
        move.deform = deform;
        return DialogOk;
    });
}

// At 1:100 one unit is 10 mm, so 10 moves by 1 unit and -25 by -2.5, rounded to -3. The last move
// keeps the rounded distance in tenths of a real millimetre, which is why -25 is offered again as
// -30.0. Without the check box all four points move, even unused ones.
TEST_F(TransformTest, TheNumericMoveIsInRealMillimetresAndOffersTheLastOne) {
    doc->sheet.scaleDenominator = 100;
    Figure wave = figure(KindLine, {0, 0, 100, 0});
    wave.pinkMask = 1;
    selectFigures({wave});
    answerMove(host, "10", "-25");
    moveByNumbers(*doc);
    EXPECT_EQ(points(selected()), (std::array<int32_t, 8>{1, -3, 101, -3, 1, -3, 1, -3}));
    EXPECT_EQ(doc->pointer.lastMoveX, 100);
    EXPECT_EQ(doc->pointer.lastMoveY, -300);
    std::string offered;
    host.dialogAnswers.push_back([&offered](DialogRules& rules) {
        const auto& move = dynamic_cast<Move&>(rules);
        offered = move.right + "|" + move.up + "|" + (move.deform ? "on" : "off");
        return DialogCancel;
    });
    moveByNumbers(*doc);
    EXPECT_EQ(offered, "10.0|-30.0|off");
    EXPECT_EQ(doc->pointer.lastMoveX, 100) << "Cancel keeps the last move";
    // 1234/2 = 617 mm is 61.7 units, rounded to 62, so x1 goes from 1 to 63. The empty amount
    // counts as zero, and pinkMask 1 selects the first point alone.
    answerMove(host, "1234/2", "", true);
    moveByNumbers(*doc);
    EXPECT_EQ(points(selected()), (std::array<int32_t, 8>{63, -3, 101, -3, 1, -3, 1, -3}))
        << "only the pink point moves";
    EXPECT_EQ(doc->pointer.lastMoveX, 6200);
    EXPECT_EQ(doc->pointer.lastMoveY, 0);
    EXPECT_TRUE(host.messages.empty());
}

// The check comes before the dialog, so no answer needs to be queued here.
TEST_F(TransformTest, TheNumericMoveWithNothingSelectedOnlyTells) {
    moveByNumbers(*doc);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, NothingToMoveMessage);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(host.dialogsShown.empty());
}

// Needs no document: the third argument is the unit in tenths of a millimetre, so 250 shows as
// 25.0. Numbers are padded to four characters, hence the blank before 0.1.
TEST(MoveRules, ThePromptShowsTheRealLengthOfOneUnit) {
    for (const auto& [unit, shown] :
         {std::pair{1, "( 0.1mm単位)"}, {100, "(10.0mm単位)"}, {250, "(25.0mm単位)"}}) {
        const Move move("", "", unit);
        EXPECT_TRUE(move.prompt.starts_with(std::string("移動量は実寸") + shown)) << move.prompt;
        EXPECT_TRUE(move.prompt.ends_with("\n計算式でも可　例:1234/2"));
    }
}

} // namespace
} // namespace plandrax
