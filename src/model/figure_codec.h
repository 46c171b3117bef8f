// Conversions between a Figure and its FigureText, the stored DXF-style text of one figure.
#pragma once

#include "model/figure.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace plandrax {

// A FigureText in stored form is always shorter than this many bytes.
inline constexpr size_t FigureTextLimit = 1000;

// Fills `f` from one FigureText and returns its kind. Only the fields the text names change,
// after the defaults (kind, points 1 and 2, lineWidth, pattern, angles, flags, refLine, size);
// slot, points 3 and 4, lineType and text keep their values unless the text sets them.
FigureKind decodeFigure(std::string_view text, Figure& f);

// The decoder of decodeFigure for group pairs that are already split: take() each code (as
// codeOf reads its line) with its value line, in order, until it returns false at the code 0
// of the next entity.
class FigureDecoder {
public:
    struct State {
        int xState = 0;
        int yState = 0;
        bool arcForm = false; // "ARC" entity: group 40 is a radius, not a ratio
    };

    // Sets the defaults of decodeFigure in `f`.
    explicit FigureDecoder(Figure& f);
    bool take(int32_t code, std::string_view value);
    // The group code of a code line: its leading digits after blanks, 0 without any.
    static int32_t codeOf(std::string_view codeLine);

private:
    Figure& f_;
    State state_;
    bool first_ = true;
};

// The FigureText of `f`: the stored form, or with `exportForm` the DXF entity form. Every call
// advances entityHandleCounter. The stored form of a TEXT or DIMENSION that would reach
// FigureTextLimit bytes shortens `f.text` (never splitting a double-byte character).
std::string encodeFigure(Figure& f, bool exportForm);

// The leading signed integer of a line as the C library's atoi reads it (leading blanks
// skipped, reading stops at the first non-digit; 0 without digits), clamped to 32 bits.
// Inline: the DXF readers call it for every code line.
inline int32_t leadingInteger(std::string_view line) {
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p < end && *p == ' ') {
        ++p;
    }
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p++ == '-';
    }
    int64_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = std::min<int64_t>(value * 10 + (*p - '0'), int64_t{1} << 32);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(negative ? -value : value,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The leading decimal number of a value line as the decoder reads it; 0 when there is none or
// it is not finite.
double leadingDecimal(std::string_view line);

// The line type name written to group 6: "CONTINUOUS", "HIDDEN", "DOT", "CENTER", "PHANTOM".
std::string_view lineTypeName(int32_t lineType);

} // namespace plandrax
