// Decoding of FigureTexts: the figure record read from its stored or DXF text.
#include "model/figure_codec.h"
#include "platform/line_scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace plandrax {
namespace {

int32_t clampToInt(double v) {
    if (!(v > std::numeric_limits<int32_t>::min())) {
        return v != v ? 0 : std::numeric_limits<int32_t>::min();
    }
    if (v >= std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(v);
}

int32_t clampToInt(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// `v` rounded half away from zero, as std::round does, without its library call: below 2^52
// the fraction left beside the truncated value is exact.
int32_t roundToInt(double v) {
    if (!(std::abs(v) < 0x1p52)) {
        return clampToInt(std::round(v));
    }
    const auto whole = static_cast<int64_t>(v);
    const double fraction = v - static_cast<double>(whole);
    return clampToInt(whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0));
}

int32_t addClamped(int32_t a, int64_t b) {
    return clampToInt(int64_t{a} + b);
}

size_t skipBlanks(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && line[i] == ' ') {
        ++i;
    }
    return i;
}

// The leading unsigned integer of a group-code line; 0 when it has no digits.
int32_t leadingCode(std::string_view line) {
    int64_t code = 0;
    for (size_t i = skipBlanks(line); i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        code = std::min<int64_t>(code * 10 + (line[i] - '0'), 1'000'000);
    }
    return static_cast<int32_t>(code);
}

// The number that `from_chars` reads at `first`, or 0 when there is none or it is not finite.
double parsedNumber(const char* first, const char* last) {
    double v = 0.0;
    auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    return ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

// The leading decimal number of a value line; 0 when there is none or it is not finite.
// Plain decimals of up to 15 digits, which is what figure texts hold, are read exactly without
// from_chars: the digits and the power of ten are exact doubles, and one division rounds
// correctly.
double readDecimal(std::string_view line) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = skipBlanks(line);
    if (i < line.size() && line[i] == '+') {
        ++i;
    }
    const char* first = line.data() + i;
    const char* last = line.data() + line.size();
    const char* p = first + (first < last && *first == '-' ? 1 : 0);
    if (p == last || !((*p >= '0' && *p <= '9') || *p == '.')) {
        return 0.0; // also keeps from_chars from reading "inf" and "nan"
    }
    // Digits beyond 15 may wrap `digits`; such numbers go to from_chars.
    uint64_t digits = 0;
    const char* whole = p;
    for (; p < last && *p >= '0' && *p <= '9'; ++p) {
        digits = digits * 10 + uint64_t(*p - '0');
    }
    size_t count = static_cast<size_t>(p - whole);
    size_t fraction = 0;
    if (p < last && *p == '.') {
        const char* decimals = ++p;
        for (; p < last && *p >= '0' && *p <= '9'; ++p) {
            digits = digits * 10 + uint64_t(*p - '0');
        }
        fraction = static_cast<size_t>(p - decimals);
        count += fraction;
    }
    if (count > 15 || (p < last && (*p == 'e' || *p == 'E'))) {
        return parsedNumber(first, last);
    }
    const double v = static_cast<double>(digits) / powersOfTen[fraction];
    return *first == '-' ? -v : v;
}

// A value in millimetres as the record's tenths.
[[gnu::always_inline]] inline int32_t tenths(double v) {
    return roundToInt(v * 10.0);
}

// Degrees to radians. Values beyond any real drawing are brought into one turn first, so that
// the encoder always prints short, finite numbers.
double degreesToRadians(double v) {
    if (std::abs(v) >= 1e9) {
        v = std::fmod(v, 360.0);
    }
    return v / 180.0 * std::numbers::pi;
}

using DecodeState = FigureDecoder::State;

[[gnu::always_inline]] inline void setKindFromName(std::string_view name, Figure& f,
                                                   DecodeState& s) {
    f.kind = KindNone;
    if (name.starts_with("LINE")) {
        f.kind = KindLine;
    } else if (name.starts_with("LWPOLYLINE")) {
        f.kind = KindLwPolyline;
        s.xState = s.yState = 4;
    } else if (name.starts_with("CIRC")) {
        f.kind = KindCircle;
    } else if (name.starts_with("ELLIPSE")) {
        f.kind = KindArc;
    } else if (name.starts_with("ARC")) {
        f.kind = KindArc;
        s.arcForm = true;
    } else if (name.starts_with("TEXT")) {
        f.kind = KindText;
        f.angle2 = 1.0;
        f.pattern = 1;
    } else if (name.starts_with("DIMENSION")) {
        f.kind = KindDimension;
    } else if (name.starts_with("SPLINE")) {
        f.kind = KindSpline;
        s.xState = s.yState = 4;
    }
}

// Point sequences of boxes and wave lines: the first value goes to points 1 and 4, the second
// to 2 and 3, the third to 3, every further one to 4.
[[gnu::always_inline]] inline void setSequencePoint(int& state, int32_t v, int32_t& p1, int32_t& p2,
                                                    int32_t& p3, int32_t& p4) {
    switch (state) {
    case 0:
        p1 = v;
        break;
    case 4:
        p1 = p4 = v;
        state = 3;
        break;
    case 3:
        p2 = p3 = v;
        state = 2;
        break;
    case 2:
        p3 = v;
        state = 1;
        break;
    default:
        p4 = v;
        break;
    }
}

[[gnu::always_inline]] inline int32_t lineTypeFromName(std::string_view name) {
    if (name == "HIDDEN") {
        return 2;
    }
    if (name == "DOT") {
        return 3;
    }
    if (name == "CENTER") {
        return 4;
    }
    return name == "PHANTOM" ? 5 : 1;
}

// The groups that place points: 10/20 by the point sequence, 11/21, 13/23, 14/24, and 40 (an
// ARC's radius or ratio, every kind's size). False for any other code.
[[gnu::always_inline]] inline bool applyPointGroup(int32_t code, double v, Figure& f,
                                                   DecodeState& s) {
    const bool arc = f.kind == KindArc;
    switch (code) {
    case 10:
        setSequencePoint(s.xState, tenths(v), f.x1, f.x2, f.x3, f.x4);
        return true;
    case 20:
        setSequencePoint(s.yState, tenths(v), f.y1, f.y2, f.y3, f.y4);
        return true;
    case 11:
        // An ARC's major-axis end is relative to the centre.
        f.x2 = arc ? addClamped(f.x1, tenths(v)) : tenths(v);
        f.y2 = arc ? f.x2 : f.y2;
        return true;
    case 21:
        f.y2 = tenths(v);
        return true;
    case 13:
        f.x3 = tenths(v);
        return true;
    case 23:
        f.y3 = tenths(v);
        return true;
    case 14:
        f.x4 = tenths(v);
        return true;
    case 24:
        f.y4 = tenths(v);
        return true;
    case 40: {
        const int32_t units = tenths(v);
        if (arc && s.arcForm) {
            f.x2 = addClamped(f.x1, units);
            f.y2 = addClamped(f.y1, units);
        } else if (arc) {
            f.y2 = addClamped(f.y1, roundToInt((double(f.x2) - double(f.x1)) * v));
        }
        f.size = units;
        return true;
    }
    default:
        return false;
    }
}

// The groups of angles: 41 (an ARC's start, else the TEXT ratio), 42/51 and 50. False for any
// other code.
[[gnu::always_inline]] inline bool applyAngleGroup(int32_t code, double v, Figure& f) {
    switch (code) {
    case 41:
        if (f.kind == KindArc) {
            f.angle1 = degreesToRadians(v);
        } else {
            f.lineType = roundToInt(v * 10.0);
        }
        return true;
    case 42:
    case 51:
        f.angle2 = degreesToRadians(v);
        return true;
    case 50:
        f.angle1 = degreesToRadians(v);
        return true;
    default:
        return false;
    }
}

// Every other group: the name, text, line type, pattern, flags, width and reference mark.
[[gnu::always_inline]] inline void applyAttributeGroup(int32_t code, std::string_view line,
                                                       double v, Figure& f, DecodeState& s) {
    switch (code) {
    case 0:
        setKindFromName(line, f, s);
        break;
    case 1:
        f.text.assign(line);
        break;
    case 6:
        f.lineType = lineTypeFromName(line);
        break;
    case 7:
    case 70:
        f.pattern = roundToInt(v);
        break;
    case 52:
        f.flags = roundToInt(v);
        break;
    case 62:
        f.lineWidth = leadingInteger(line) == 0 ? 1 : leadingInteger(line);
        break;
    case 71:
        f.flags |= clampToInt(std::trunc(v));
        break;
    case 72:
        if (f.kind == KindText) {
            f.angle2 = std::clamp(v, -1e9, 1e9);
        } else {
            f.flags |= clampToInt(std::trunc(v));
        }
        break;
    case 91:
        f.refLine = roundToInt(v);
        break;
    default:
        break;
    }
}

// The group functions are inlined into both decoding loops: decoding is the hot path of every
// paint and of the DXF import.
// True for the codes whose value is read as a number: the others are names, texts or groups
// the decoder passes over, and reading them as numbers would be wasted.
[[gnu::always_inline]] inline bool readsNumber(int32_t code) {
    switch (code) {
    case 10:
    case 20:
    case 11:
    case 21:
    case 13:
    case 23:
    case 14:
    case 24:
    case 40:
    case 41:
    case 42:
    case 50:
    case 51:
    case 7:
    case 70:
    case 52:
    case 71:
    case 72:
    case 91:
        return true;
    default:
        return false;
    }
}

[[gnu::always_inline]] inline void applyGroup(int32_t code, std::string_view line, Figure& f,
                                              DecodeState& s) {
    const double v = readsNumber(code) ? readDecimal(line) : 0.0;
    if (!applyPointGroup(code, v, f, s) && !applyAngleGroup(code, v, f)) {
        applyAttributeGroup(code, line, v, f, s);
    }
}

// The next line of `text` from `pos`: a line ends at LF or at CR.
std::string_view nextLine(std::string_view text, size_t& pos) {
    const char* begin = text.data() + pos;
    const char* end = text.data() + text.size();
    const char* p = findLineBreak(begin, end);
    pos = static_cast<size_t>(p - text.data()) + (p < end ? 1 : 0);
    return {begin, static_cast<size_t>(p - begin)};
}

// The code of the code line at `pos`, moving `pos` past the line. A line of blanks and digits
// up to its LF, which is nearly every code line, is read in the one pass; any other is found
// as a line first.
int32_t nextCode(std::string_view text, size_t& pos) {
    const char* p = text.data() + pos;
    const char* end = text.data() + text.size();
    while (p < end && *p == ' ') {
        ++p;
    }
    int64_t code = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        code = std::min<int64_t>(code * 10 + (*p - '0'), 1'000'000);
    }
    if (p == end || *p == '\n') {
        pos = static_cast<size_t>(p - text.data()) + (p < end ? 1 : 0);
        return static_cast<int32_t>(code);
    }
    return leadingCode(nextLine(text, pos));
}

} // namespace

double leadingDecimal(std::string_view line) {
    return readDecimal(line);
}

FigureKind decodeFigure(std::string_view text, Figure& f) {
    f.kind = KindNone;
    f.x1 = f.y1 = f.x2 = f.y2 = 0;
    f.lineWidth = 1;
    f.pattern = 0;
    f.angle1 = f.angle2 = 0.0;
    f.flags = 0;
    f.refLine = 0;
    f.size = 10;
    DecodeState state;
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        const int32_t code = nextCode(text, pos);
        if (code == 0 && !first) {
            break;
        }
        first = false;
        applyGroup(code, nextLine(text, pos), f, state);
    }
    f.pinkMask = 0;
    return f.kind;
}

FigureDecoder::FigureDecoder(Figure& f) : f_(f) {
    decodeFigure({}, f); // an empty text sets the defaults alone
}

bool FigureDecoder::take(int32_t code, std::string_view value) {
    if (code == 0 && !first_) {
        return false;
    }
    first_ = false;
    applyGroup(code, value, f_, state_);
    return true;
}

int32_t FigureDecoder::codeOf(std::string_view codeLine) {
    return leadingCode(codeLine);
}

} // namespace plandrax
