// Tests of reading a statement's words.
#include "script/script_args.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

ScriptArgs argsOf(const char* line) {
    return ScriptArgs(splitScriptLine(line));
}

TEST(ScriptArgsTest, PointsAreSheetUnitsOrPixels) {
    // Words are read from left to right and each call takes up its own. The px mark holds for one
    // point only: 10 -20 is a sheet point, 3 4 a pixel, and the two modifiers are left for the
    // next call.
    ScriptArgs args = argsOf("10 -20 px 3 4 shift ctrl");
    EXPECT_EQ(args.point(), (ScriptPoint{false, 10, -20}));
    EXPECT_EQ(args.point(), (ScriptPoint{true, 3, 4}));
    EXPECT_EQ(args.modifiers(), (Modifiers{.shift = true, .ctrl = true}));
    EXPECT_TRUE(args.atEnd());
}

struct FaultCase {
    const char* line;
    const char* message;
};

TEST(ScriptArgsTest, MalformedWordsNameWhatWasExpected) {
    // Each line has one fault. The quoted "10" is refused as a number although its digits are
    // good, and 99999999 is well formed but out of range.
    const FaultCase cases[] = {
        {"10", "missing y"},
        {"1O 2", "malformed number \"1O\" for x"},
        {"\"10\" 2", "malformed number \"10\" for x"},
        {"10 2.5", "malformed number \"2.5\" for y"},
        {"10 99999999", "y 99999999 is outside -10000000..10000000"},
        {"px 1", "missing pixel y"},
        {"1 2 alt", "modifier must be one of shift, ctrl, not \"alt\""},
    };
    for (const FaultCase& c : cases) {
        ScriptArgs args = argsOf(c.line);
        try {
            args.point();
            // The last case has a good point, so its fault comes up only here; the other lines
            // throw in point already.
            args.modifiers();
            ADD_FAILURE() << c.line;
        } catch (const ScriptError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.line;
        }
    }
}

TEST(ScriptArgsTest, TextsChoicesAndTheEnd) {
    ScriptArgs args = argsOf("\"a.plc\" yes extra");
    EXPECT_EQ(args.text("path"), "a.plc");
    EXPECT_EQ(args.choice("answer", {"yes", "no"}), "yes");
    // One word is still unread, so asking for the end throws.
    EXPECT_THROW(args.end(), ScriptError);
    ScriptArgs plain = argsOf("a.plc");
    // A text has to be quoted in the script: the same path as a bare word is refused.
    EXPECT_THROW(plain.text("path"), ScriptError);
}

} // namespace
} // namespace plandrax
