// Typed arithmetic and plain numbers.
#include "edit/expression.h"

#include <gtest/gtest.h>
#include <string>

namespace plandrax {
namespace {

// Runs tables of typed texts through two number readers: evaluateExpression works out arithmetic
// and skips characters it does not know, so "1,5" is 15 and "12mm" is 12, while leadingNumber
// stops at the first character that cannot continue the number, so "1,5" is 1.
TEST(EvaluateExpression, ReadsEveryCase) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"360/5", 72},  {"1234/2", 617}, {"30/2", 15},   {"2+3*4", 14},    {"8/2/2", 2},
        {"-45", -45},   {"5/0", 0},      {"(1+2)*3", 7}, {"3*-2", -2},     {"", 0},
        {"1.5.5", 2.0}, {".5", 0.5},     {"1 2", 12},    {"10-2-3", 5},    {"2*3+4*5", 26},
        {"abc", 0},     {"12mm", 12},    {"1,5", 15},    {"360/8", 45},    {"-90", -90},
        {"7/2*2", 7},   {"１２", 0},     {"2*3/4", 1.5}, {"1+2*3-4/2", 5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(evaluateExpression(c.text), c.value) << c.text;
    }
}

TEST(EvaluateExpression, ReadsOnlyTheFirst399Bytes) {
    // After 398 spaces the 1 is byte 399 and the 2 is byte 400, so the 2 is cut off.
    std::string text(398, ' ');
    text += "12";
    EXPECT_DOUBLE_EQ(evaluateExpression(text), 1);
    EXPECT_TRUE(holdsNumber(text));
    EXPECT_FALSE(holdsNumber(std::string(399, ' ') + "5"));
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"3.2", 3.2}, {"  0.3", 0.3}, {"\t25", 25}, {"3mm", 3}, {"-2.5", -2.5}, {"+4", 4},
        {".5", 0.5},  {"0.04", 0.04}, {"abc", {}},  {"", {}},   {"   ", {}},    {"-", {}},
        {"+", {}},    {".", {}},      {"x3", {}},   {"1,5", 1}, {"2.", 2},      {"inf", {}},
    };
    for (const auto& c : cases) {
        // Whole optionals are compared, so a text without a number must give no value; a 0 would
        // fail.
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
    }
}

} // namespace
} // namespace plandrax
