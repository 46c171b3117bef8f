// The chamfer and fillet commands: fixed sizes, the typed size with its real-size box, and
// Cancel.
#include "edit/corner_commands.h"
#include "edit/value_input_commands.h"
#include "interaction/ninput.h"
#include "res/command_ids.h"
#include "tests/support/document_fixture.h"

namespace plandrax {
namespace {

// Checks how a typed corner size becomes sheet units, then runs the chamfer and fillet commands on
// two lines that would meet at (300, 100). The dialog answers are queued before a command runs,
// and the cut is read back from the stored first line: its end lies at 300 less the size.
TEST(CornerSizeTest, TypedMillimetresBecomeSheetUnitsHeldToTheRange) {
    // Sizes are rounded to tenths of a millimetre and held to 1 to 999. Only a real size is
    // divided by the scale: 45 at 1:20 gives 450 / 20 = 22.5 and so 23, while 99 at 1:50 without
    // the box stays 990.
    struct Case {
        const char* typed;
        bool realSize;
        int32_t scale;
        int32_t size;
    } cases[] = {
        {"3.5", false, 1, 35},    {"30/2", false, 1, 150}, {"12.34", false, 1, 123},
        {"12.35", false, 1, 124}, {"0.01", false, 1, 1},   {"0", false, 1, 1},
        {"-5", false, 1, 1},      {"100", false, 1, 999},  {"350", true, 100, 35},
        {"3.5", true, 100, 1},    {"45", true, 20, 23},    {"3.5", true, 1, 35},
        {"99", false, 50, 990},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cornerSizeOf(c.typed, c.realSize, c.scale), c.size) << c.typed;
    }
}

class CornerCommandTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // At 1:10 a real size of 10 mm cuts only 10 units, so the real-size box shows in the
        // result.
        doc->sheet.scaleDenominator = 10;
        const int32_t a = place(line(100, 100, 200, 100));
        const int32_t b = place(line(300, 150, 300, 400));
        select({a, b});
    }

    // Answers the next one-value dialog; an empty text cancels it.
    void answer(std::string typed, bool realSize = false) {
        host.dialogAnswers.push_back([typed, realSize](DialogRules& rules) {
            auto& dialog = static_cast<Ninput&>(rules);
            EXPECT_TRUE(dialog.realSizeEnabled);
            dialog.value = typed;
            dialog.realSize = realSize;
            return typed.empty() ? DialogCancel : DialogOk;
        });
    }

    // The stored end of the first line at the corner.
    int32_t firstLineEnd() const {
        // Decodes the drawing's stored text, not the selection's copy, so it sees only what the
        // command has committed.
        Figure f;
        decodeFigure(doc->drawing.figureTexts[0], f);
        return f.x2;
    }
};

TEST_F(CornerCommandTest, TheTypedSizeStartsAtThreeAndAHalf) {
    std::string shown;
    host.dialogAnswers.push_back([&shown](DialogRules& rules) {
        shown = static_cast<Ninput&>(rules).value;
        return DialogCancel;
    });
    runCornerCommand(*doc, CmdChamferCustom);
    EXPECT_EQ(shown, "3.5");
}

TEST_F(CornerCommandTest, FixedItemsCutByTheirSize) {
    runCornerCommand(*doc, CmdChamfer5mm);
    // 5 mm is 50 units, so the end moves from 200 to 300 - 50. The third figure is the new joint,
    // which is then the selected one.
    EXPECT_EQ(firstLineEnd(), 250);
    EXPECT_EQ(doc->working.selection[0].kind, KindLine);
    EXPECT_EQ(doc->drawing.figureCount, 3);
}

TEST_F(CornerCommandTest, TypedSizesAskAgainUntilANumberAndCancelDoesNothing) {
    struct Case {
        int id;
        std::vector<std::pair<std::string, bool>> answers;
        int32_t end;
        FigureKind joint;
        // "5*2" as a real size is 10 mm, or 10 units at 1:10, which gives 290. After Cancel the
        // end stays at 200, and the selected line is still the original one.
        std::vector<std::string> messages;
    } cases[] = {
        {CmdChamferCustom, {{"3", false}}, 270, KindLine, {}},
        {CmdRoundCustom, {{"abc", false}, {"5*2", true}}, 290, KindArc, {NotANumberMessage}},
        {CmdRoundCustom, {{"", false}}, 200, KindLine, {}},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        host.dialogsShown.clear();
        SetUp(); // a fresh drawing with the two lines selected
        for (const auto& [typed, realSize] : c.answers) {
            answer(typed, realSize);
        }
        runCornerCommand(*doc, c.id);
        // Equal counts show that each queued answer was used and no further dialog opened.
        EXPECT_EQ(host.dialogsShown.size(), c.answers.size());
        EXPECT_EQ(firstLineEnd(), c.end);
        EXPECT_EQ(doc->working.selection[0].kind, c.joint);
        EXPECT_EQ(host.messageTexts(), c.messages);
    }
}

} // namespace
} // namespace plandrax
