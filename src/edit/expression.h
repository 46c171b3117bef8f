// Typed numbers: the arithmetic evaluator of every input that accepts a calculation, and the
// plain leading number of the others.
#pragma once

#include <optional>
#include <string_view>

namespace plandrax {

// The evaluator works on at most this many bytes of a text; the rest is ignored.
inline constexpr size_t ExpressionMaxBytes = 399;

// The value of numbers joined by + - * /, multiplication and division binding tighter, read
// in one pass without parentheses and without errors: every other byte is skipped, a
// division by zero gives 0 for that quotient, and an empty text gives 0.
double evaluateExpression(std::string_view text);

// True when the text holds a digit, so that evaluateExpression reads a number from it.
bool holdsNumber(std::string_view text);

// The decimal number at the start of the text after blanks ("3mm" gives 3); nothing when the
// text does not start with a number.
std::optional<double> leadingNumber(std::string_view text);

} // namespace plandrax
