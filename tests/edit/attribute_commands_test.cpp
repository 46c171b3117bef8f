// The fixed and value-input attribute commands, their ticks and the selection summary.
#include "edit/attribute_commands.h"
#include "edit/command_updates.h"
#include "edit/selection_summary.h"
#include "edit/value_input_commands.h"
#include "interaction/ninput.h"
#include "res/command_ids.h"
#include "tests/support/document_fixture.h"

#include <numbers>

namespace plandrax {
namespace {

// Runs the fixed and typed attribute commands on a fixture document and checks where each value
// lands. With figures selected, a command changes the selected figures its attribute applies to;
// with nothing selected, it changes the document's current attributes. The pending values in
// program.Settings are checked beside them. Typed commands open a dialog, so its answer has to be
// queued in host.dialogAnswers before the command runs. The later tests fill the selection by hand
// and call summariseSelection or updateCommand to check the values and ticks derived from it.
constexpr double Pi = std::numbers::pi;

class AttributeCommandTest : public DocumentTest {
protected:
    // A text reuses fields that mean something else on a line: lineType is the width ratio in
    // tenths (8 is 0.8), angle2 the alignment (0, 1 centre, 2 right), pattern the font and flags
    // the spacing. The size is in tenths of a millimetre and angle1 in radians.
    static Figure text(int32_t height, double angle = 0) {
        Figure f;
        f.kind = KindText;
        f.x1 = 100;
        f.y1 = 100;
        f.size = height;
        f.lineType = 8;
        f.angle1 = angle;
        f.pattern = 1;
        f.flags = 0;
        f.text = "A";
        return f;
    }

    // Replaces the selection by writing the copies straight into the array, without storing the
    // figures in the drawing. The summary is not brought up to date here, so a test that reads it
    // calls summariseSelection first.
    void selectFigures(std::initializer_list<Figure> figures) {
        doc->working.selectionCount = 0;
        for (const Figure& f : figures) {
            doc->working.selection[size_t(doc->working.selectionCount++)] = f;
        }
    }

    // The result of the lookup is dereferenced unchecked, so the id must be one of the fixed
    // attribute commands.
    void run(int id) { runAttributeCommand(*doc, *findAttributeCommand(id)); }

    // Answers the next one-value dialog with `typed` and OK.
    void answerValue(const std::string& typed) {
        // The text is captured by value because the answer runs after this method has returned.
        // The cast is unchecked: the next dialog shown must be a Ninput.
        host.dialogAnswers.push_back([typed](DialogRules& rules) {
            static_cast<Ninput&>(rules).value = typed;
            return DialogOk;
        });
    }

    void runValue(int id, const std::string& typed) {
        // Queued first, because the dialog is answered inside the command; with no answer waiting
        // the dialog counts as cancelled.
        answerValue(typed);
        runValueInputCommand(*doc, *findValueInputCommand(id));
    }

    Figure& selected(int i) { return doc->working.selection[size_t(i)]; }
};

// Dashed lines go with width 1. Choosing 0.5 mm therefore makes the line solid, and choosing
// dashed brings width 5 back to 1. The two commands that already fit this pairing, 0.1 mm and
// solid, leave the other attribute alone.
TEST_F(AttributeCommandTest, WidthAndTypeAreCoupledWithNothingSelected) {
    run(CmdLineWidth0_5mm);
    EXPECT_EQ(doc->attributes.currentLineWidth, 5);
    EXPECT_EQ(doc->attributes.currentLineType, 1);
    run(CmdLineDashed);
    EXPECT_EQ(doc->attributes.currentLineType, 2);
    EXPECT_EQ(doc->attributes.currentLineWidth, 1);
    run(CmdLineWidth0_1mm); // leaves the type
    EXPECT_EQ(doc->attributes.currentLineType, 2);
    run(CmdLineSolid); // leaves the width
    EXPECT_EQ(doc->attributes.currentLineWidth, 1);
    EXPECT_EQ(doc->attributes.currentLineType, 1);
}

TEST_F(AttributeCommandTest, TextHeightChangesOnlyTextsAndItsTickStaysOff) {
    selectFigures({text(32), line(0, 0, 100, 0)});
    run(CmdTextHeight2_5mm);
    EXPECT_EQ(selected(0).size, 25);
    EXPECT_EQ(selected(1).size, 10);
    EXPECT_EQ(program.Settings[SetPendingTextHeight], 25);
    // The pending height is already 25, yet the tick is off while figures are selected, and
    // clearing the selection does not bring it on. It comes on once the command has run with
    // nothing selected.
    EXPECT_FALSE(isAttributeTicked(*doc, *findAttributeCommand(CmdTextHeight2_5mm)));
    doc->clearSelection();
    EXPECT_FALSE(isAttributeTicked(*doc, *findAttributeCommand(CmdTextHeight2_5mm)));
    run(CmdTextHeight2_5mm);
    EXPECT_TRUE(isAttributeTicked(*doc, *findAttributeCommand(CmdTextHeight2_5mm)));
}

// The field is given as a pointer to member, so one loop checks heights and width ratios alike.
// Each case selects a fresh text, so that a value set by the case before cannot satisfy the check.
TEST_F(AttributeCommandTest, EveryFixedCommandSetsItsFieldOnTheSelection) {
    const struct {
        int id;
        int32_t Figure::*field;
        int32_t value;
        int slot;
        int32_t shown;
    } cases[] = {
        {CmdTextHeight1_8mm, &Figure::size, 18, SetPendingTextHeight, 18},
        {CmdTextHeight10mm, &Figure::size, 100, SetPendingTextHeight, 100},
        {CmdWidthRatio0_5, &Figure::lineType, 5, SetPendingWidthRatio, 5},
        {CmdWidthRatio2_0, &Figure::lineType, 20, SetPendingWidthRatio, 20},
    };
    for (const auto& c : cases) {
        selectFigures({text(32)});
        run(c.id);
        EXPECT_EQ(selected(0).*c.field, c.value) << c.id;
        EXPECT_EQ(program.Settings[size_t(c.slot)], c.shown) << c.id;
    }
    // The settings count from 1: angles 0, 90, 180 and 270 degrees show as 1 to 4, and the
    // alignment shows as angle2 + 1. Each row also checks that the attribute not commanded keeps
    // its 0, shown as 1.
    const struct {
        int id;
        double angle1, angle2;
        int32_t angleShown, alignmentShown;
    } texts[] = {
        {CmdTextAngle90, Pi / 2, 0, 2, 1},
        {CmdTextAngle180, Pi, 0, 3, 1},
        {CmdTextAngle270, 3 * Pi / 2, 0, 4, 1},
        {CmdAlignCentre, 0, 1, 1, 2},
        {CmdAlignRight, 0, 2, 1, 3},
    };
    for (const auto& c : texts) {
        selectFigures({text(32)});
        run(c.id);
        EXPECT_DOUBLE_EQ(selected(0).angle1, c.angle1) << c.id;
        EXPECT_DOUBLE_EQ(selected(0).angle2, c.angle2) << c.id;
        EXPECT_EQ(program.Settings[SetPendingTextAngle], c.angleShown) << c.id;
        EXPECT_EQ(program.Settings[SetPendingAlignment], c.alignmentShown) << c.id;
    }
}

// The line type must not reach a text, where the same field is the width ratio: writing 3 there
// would turn a ratio of 0.8 into 0.3. The dimension keeps its type as well, while the box takes
// the new one like a line.
TEST_F(AttributeCommandTest, LineCommandsLeaveTextsAndDimensionsAlone) {
    Figure dim = line(0, 0, 100, 0);
    dim.kind = KindDimension;
    dim.lineWidth = 1;
    selectFigures({line(0, 0, 100, 0), text(32), dim, box(0, 0, 50)});
    run(CmdLineDotted); // type 3, width 1
    EXPECT_EQ(selected(0).lineType, 3);
    EXPECT_EQ(selected(0).lineWidth, 1);
    EXPECT_EQ(selected(1).lineType, 8); // the text's width ratio
    EXPECT_EQ(selected(2).lineType, 1);
    EXPECT_EQ(selected(3).lineType, 3);
    EXPECT_EQ(program.Settings[SetPendingLineWidth], 1);
    EXPECT_EQ(program.Settings[SetPendingLineType], 3);
}

// Lengths and ratios become tenths, are rounded and then held to a range: 1.25 gives 12.5 and so
// 13, and a width of 25 gives 250, held to 99. The lower limit is 1 for widths and ratios but 5
// for text heights. Angles are held to -360 to 360 degrees, and a negative one is turned by a full
// circle: -90 becomes 270, and -400 becomes -360 and then 0.
TEST_F(AttributeCommandTest, TypedValuesAreClamped) {
    const struct {
        int id;
        const char* typed;
        Attribute attribute;
        double value;
    } cases[] = {
        {CmdLineWidthCustom, "0.3", Attribute::LineWidth, 3},
        {CmdLineWidthCustom, "0.04", Attribute::LineWidth, 1},
        {CmdLineWidthCustom, "25", Attribute::LineWidth, 99},
        {CmdLineWidthCustom, "1.25", Attribute::LineWidth, 13},
        {CmdTextHeightCustom, "3.5", Attribute::TextHeight, 35},
        {CmdTextHeightCustom, "0.1", Attribute::TextHeight, 5},
        {CmdTextHeightCustom, "120", Attribute::TextHeight, 990},
        {CmdWidthRatioCustom, "0.05", Attribute::WidthRatio, 1},
        {CmdWidthRatioCustom, "1.25", Attribute::WidthRatio, 13},
        {CmdWidthRatioCustom, "150", Attribute::WidthRatio, 990},
        {CmdTextAngleCustom, "-90", Attribute::TextAngle, 270},
        {CmdTextAngleCustom, "360/8", Attribute::TextAngle, 45},
        {CmdTextAngleCustom, "400", Attribute::TextAngle, 360},
        {CmdTextAngleCustom, "-400", Attribute::TextAngle, 0},
    };
    for (const auto& c : cases) {
        const auto command = readTypedValue(*findValueInputCommand(c.id), c.typed);
        ASSERT_TRUE(command) << c.typed;
        EXPECT_EQ(command->change.attribute, c.attribute);
        // The table gives angles in degrees, while the command carries radians.
        const double expected = c.attribute == Attribute::TextAngle ? c.value * Pi / 180 : c.value;
        EXPECT_NEAR(command->change.value, expected, 1e-12) << c.id << " " << c.typed;
    }
}

// A typed width makes a dashed line solid, just as the fixed widths above 0.1 mm do. The text in
// the same selection keeps its line width.
TEST_F(AttributeCommandTest, TypedWidthIsSolidOnTheSelectedLines) {
    Figure dashed = line(0, 0, 100, 0);
    dashed.lineType = 2;
    dashed.lineWidth = 1;
    selectFigures({dashed, text(32)});
    runValue(CmdLineWidthCustom, "0.3");
    EXPECT_EQ(selected(0).lineWidth, 3);
    EXPECT_EQ(selected(0).lineType, 1);
    EXPECT_EQ(selected(1).lineWidth, 1);
    doc->clearSelection();
    runValue(CmdLineWidthCustom, "0.3");
    EXPECT_EQ(doc->attributes.currentLineWidth, 3);
    EXPECT_EQ(doc->attributes.currentLineType, 1);
}

TEST_F(AttributeCommandTest, TheDialogShowsTheCommandsTextAndPrompt) {
    std::string shownValue, shownPrompt;
    // Starts as true so that the check below can only pass if the dialog really had the box
    // disabled.
    bool realSizeEnabled = true;
    host.dialogAnswers.push_back([&](DialogRules& rules) {
        auto& dialog = static_cast<Ninput&>(rules);
        shownValue = dialog.value;
        shownPrompt = dialog.prompt;
        realSizeEnabled = dialog.realSizeEnabled;
        // Cancelling lets the test read what the dialog first shows without setting an angle.
        return DialogCancel;
    });
    const double before = doc->attributes.currentTextAngle;
    runValueInputCommand(*doc, *findValueInputCommand(CmdTextAngleCustom));
    EXPECT_EQ(host.dialogsShown, std::vector<std::string>{"Ninput"});
    EXPECT_EQ(shownValue, "45");
    EXPECT_EQ(
        shownPrompt,
        "任意の文字の角度(時計回りと反対)を入力してください。-360～360\n計算式でも可　例:360/5");
    EXPECT_FALSE(realSizeEnabled);
    EXPECT_EQ(doc->attributes.currentTextAngle, before);
}

// -90 degrees is stored as 270, but the setting becomes 5, the typed angle's own value, and not
// the 4 that the fixed 270 degree command gives.
TEST_F(AttributeCommandTest, TypedAngleSetsAnyAngleDisplay) {
    selectFigures({text(32)});
    runValue(CmdTextAngleCustom, "-90");
    EXPECT_NEAR(selected(0).angle1, 3 * Pi / 2, 1e-12);
    EXPECT_EQ(program.Settings[SetPendingTextAngle], 5);
}

// The first answer is refused with one message and the dialog opens again still holding the
// refused text. The second answer reads that text before it replaces it; 5 mm is then stored as
// 50.
TEST_F(AttributeCommandTest, TextWithoutNumberIsToldAndAskedAgainWithIt) {
    answerValue("abc");
    std::string second;
    host.dialogAnswers.push_back([&](DialogRules& rules) {
        auto& dialog = static_cast<Ninput&>(rules);
        second = dialog.value;
        dialog.value = "5";
        return DialogOk;
    });
    runValueInputCommand(*doc, *findValueInputCommand(CmdTextHeightCustom));
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{NotANumberMessage});
    EXPECT_EQ(second, "abc");
    EXPECT_EQ(doc->attributes.currentTextHeight, 50);
}

TEST_F(AttributeCommandTest, CancelChangesNothing) {
    const int32_t width = doc->attributes.currentLineWidth;
    runValueInputCommand(*doc,
                         *findValueInputCommand(CmdLineWidthCustom)); // no answer queued: cancel
    EXPECT_EQ(doc->attributes.currentLineWidth, width);
    EXPECT_TRUE(host.messages.empty());
}

// Values that agree are reported as they are, and those that differ or have no figure to come from
// get a sentinel. The first selection has no lines, so its line width is -1; the second has no
// texts, so its text values are sentinels.
TEST_F(AttributeCommandTest, SummaryOfMixedAnglesAndOfTwoLines) {
    selectFigures({text(32, Pi / 2), text(32, 0)});
    summariseSelection(*doc);
    EXPECT_EQ(doc->working.summary.angle, SummaryMixedAngle);
    EXPECT_EQ(program.Settings[SetPendingTextAngle], -1);
    EXPECT_EQ(doc->working.summary.textHeight, 32);
    EXPECT_EQ(doc->working.summary.lineWidth, -1);

    selectFigures({line(0, 0, 10, 0), line(0, 10, 10, 10)});
    summariseSelection(*doc);
    EXPECT_EQ(doc->working.summary.lineWidth, 3);
    EXPECT_EQ(program.Settings[SetPendingLineWidth], 3);
    EXPECT_EQ(doc->working.summary.textHeight, -1);
    EXPECT_EQ(doc->working.summary.alignment, -1);
    EXPECT_EQ(doc->working.summary.angle, SummaryNoAngle);
    EXPECT_EQ(doc->working.summary.font, 0);
    EXPECT_EQ(doc->working.summary.spacing, SummaryNoSpacing);
    // The setting is the summary's alignment plus 1, so -1 for no texts gives 0.
    EXPECT_EQ(program.Settings[SetPendingAlignment], 0);
}

// The dimension between the two texts counts as neither line nor text: line width and type stay
// -1. Height and width ratio give -1 for differing texts too, so -1 alone does not tell mixed from
// absent.
TEST_F(AttributeCommandTest, SummarySentinelsForMixedTexts) {
    Figure a = text(20);
    Figure b = text(30, Pi);
    b.angle2 = 2;
    b.pattern = 2;
    b.flags = 10;
    b.lineType = 12;
    Figure dim = line(0, 0, 1, 0);
    dim.kind = KindDimension;
    selectFigures({a, dim, b});
    summariseSelection(*doc);
    EXPECT_EQ(doc->working.summary.alignment, SummaryMixedAlignment);
    EXPECT_EQ(doc->working.summary.font, SummaryMixedFont);
    EXPECT_EQ(doc->working.summary.spacing, -1);
    EXPECT_EQ(doc->working.summary.textHeight, -1);
    EXPECT_EQ(doc->working.summary.widthRatio, -1);
    EXPECT_EQ(doc->working.summary.lineWidth, -1);
    EXPECT_EQ(doc->working.summary.lineType, -1);
    // Mixed alignment has its own setting, apart from 0 for no texts and 1 to 3 for a common
    // alignment.
    EXPECT_EQ(program.Settings[SetPendingAlignment], 100);

    selectFigures({b});
    summariseSelection(*doc);
    // The summary holds the angle in degrees although the figure stores radians: Pi gives 180,
    // whose setting is 3.
    EXPECT_EQ(doc->working.summary.angle, 180);
    EXPECT_EQ(program.Settings[SetPendingTextAngle], 3);
    EXPECT_EQ(program.Settings[SetPendingAlignment], 3);
    EXPECT_EQ(doc->working.summary.font, 2);
    EXPECT_EQ(doc->working.summary.spacing, 10);
    EXPECT_EQ(program.Settings[SetPendingWidthRatio], 12);
}

TEST_F(AttributeCommandTest, UpdateHandlersTickAndEnable) {
    EXPECT_FALSE(updateCommand(*doc, CmdConfirm, 20)->enabled);
    EXPECT_TRUE(updateCommand(*doc, CmdSnap2mm, 20)->checked.value());
    EXPECT_FALSE(updateCommand(*doc, CmdSnap0_1mm, 20)->checked.value());
    EXPECT_FALSE(updateCommand(*doc, CmdArrowEnd, 20)->checked.value());
    Figure arrowed = line(0, 0, 10, 0);
    // On a line, flags holds the arrows, and 1 is an arrow at the end only.
    arrowed.flags = 1;
    selectFigures({arrowed, text(32)});
    EXPECT_TRUE(updateCommand(*doc, CmdConfirm, 20)->enabled);
    EXPECT_FALSE(updateCommand(*doc, CmdHatching, 20)->enabled); // a text is selected
    // One text among the selected figures is enough to turn the arrow tick off, although the line
    // still has its arrow.
    EXPECT_FALSE(updateCommand(*doc, CmdArrowEnd, 20)->checked.value());
    selectFigures({arrowed});
    EXPECT_TRUE(updateCommand(*doc, CmdHatching, 20)->enabled);
    EXPECT_TRUE(updateCommand(*doc, CmdArrowEnd, 20)->checked.value());
    EXPECT_FALSE(updateCommand(*doc, CmdArrowStart, 20)->checked.value());
    doc->pointer.plusMinusMode = 3;
    EXPECT_TRUE(updateCommand(*doc, CmdTextHeightByKeys, 20)->checked.value());
    EXPECT_FALSE(updateCommand(*doc, CmdRotateByKeys, 20)->checked.value());
    // A command without an update rule here gives an empty result, so the checks above may
    // dereference theirs only because those ids are handled.
    EXPECT_FALSE(updateCommand(*doc, CmdNew, 20));
}

} // namespace
} // namespace plandrax
