// Typed numbers: the one-pass arithmetic evaluator and the leading number.
#include "edit/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace plandrax {
namespace {

// Reads typed arithmetic in a single pass over the bytes, with no parser or error state. Finished
// terms collect in a sum, while the product or quotient being built waits in a left operand
// together with its pending operator. That operator is applied only when the next one or the end
// of the text shows that its right operand is complete. A separate reader takes just the number at
// the front of a text and can report that there is none.
enum class Pending { None, Multiply, Divide };

double quotient(double d, double n) {
    return n == 0.0 ? 0.0 : d / n;
}

// n with the pending operator applied to the left operand d.
double fold(Pending p, double d, double n) {
    switch (p) {
    case Pending::Multiply:
        return d * n;
    case Pending::Divide:
        return quotient(d, n);
    case Pending::None:
        break;
    }
    return n;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

double evaluateExpression(std::string_view text) {
    text = text.substr(0, std::min(text.size(), ExpressionMaxBytes));
    double sign = 1.0, sum = 0.0, left = 0.0, n = 0.0, divisor = 0.0;
    Pending pending = Pending::None;
    for (char c : text) {
        if (isDigit(c)) {
            const int k = c - '0';
            // `divisor` doubles as the flag for being past the decimal point: 0 means whole
            // digits. In "3.25" the point sets it to 10, so 2 adds 0.2 and 5 then adds 0.05.
            if (divisor == 0.0) {
                n = n * 10.0 + k;
            } else {
                n += k / divisor;
                divisor *= 10.0;
            }
        } else if (c == '.') {
            divisor = 10.0;
        } else if (c == '*' || c == '/') {
            // Folding before the new operator is stored makes * and / work from left to right: in
            // "6/4*2" the star turns 6/4 into 1.5, and the 2 then doubles it.
            left = fold(pending, left, n);
            pending = c == '*' ? Pending::Multiply : Pending::Divide;
            n = divisor = 0.0;
        } else if (c == '+' || c == '-') {
            // The term just ended takes the sign that stood before it; the new sign is for the
            // next term. A leading minus closes an empty term worth 0, so "-5" gives -5.
            sum += fold(pending, left, n) * sign;
            sign = c == '+' ? 1.0 : -1.0;
            pending = Pending::None;
            n = divisor = 0.0;
        }
    }
    // The last term has no operator after it and is closed here. "10-6/4*2" arrives with sum 10,
    // sign -1, left 1.5 and n 2, which gives 7.
    return fold(pending, left, n) * sign + sum;
}

bool holdsNumber(std::string_view text) {
    // The same cut as in evaluateExpression, so a digit beyond the limit does not count as a
    // number.
    text = text.substr(0, std::min(text.size(), ExpressionMaxBytes));
    return std::any_of(text.begin(), text.end(), isDigit);
}

std::optional<double> leadingNumber(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    // std::from_chars does not accept a leading plus, so it is dropped here; a minus is left for
    // it to read.
    const std::string_view number = text.front() == '+' ? text.substr(1) : text;
    if (number.empty()) {
        return std::nullopt;
    }
    const size_t digits = number.front() == '-' ? 1 : 0;
    const bool startsNumber =
        number.size() > digits &&
        (isDigit(number[digits]) ||
         (number[digits] == '.' && number.size() > digits + 1 && isDigit(number[digits + 1])));
    if (!startsNumber) {
        return std::nullopt;
    }
    double value = 0.0;
    // The fixed format reads no exponent, so "3e5" gives 3. A number too large for a double leaves
    // `value` at 0.
    std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    return value;
}

} // namespace plandrax
