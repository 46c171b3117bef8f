// Encoding of FigureTexts: the stored form and the DXF export form.
#include "model/figure_codec.h"
#include "model/settings.h"
#include "platform/cp932.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace plandrax {

namespace {

// Appends printf-style fields to a reused buffer, without printf.
class RecordWriter {
public:
    // Clears the target, so each writer starts a fresh record. Building a second writer on the
    // same string throws away what the first one wrote, which writeBounded relies on.
    explicit RecordWriter(std::string& out) : out_(out) { out_.clear(); }

    RecordWriter& str(std::string_view s) {
        out_.append(s);
        return *this;
    }

    // "%<width>d"
    RecordWriter& integer(int64_t v, int width = 0) {
        // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of
        // room.
        char buf[24];
        auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
        return padded(buf, end, width);
    }

    // "%X", followed by `suffix` on the same line.
    RecordWriter& hex(uint32_t v, std::string_view suffix = {}) {
        char buf[16];
        auto end = std::to_chars(buf, buf + sizeof buf, v, 16).ptr;
        // to_chars gives lower-case digits, so they are raised here: 257 prints as 101 and 2748 as
        // ABC.
        for (char* p = buf; p < end; ++p) {
            if (*p >= 'a') {
                *p = static_cast<char>(*p - 'a' + 'A');
            }
        }
        out_.append(buf, end).append(suffix).push_back('\n');
        return *this;
    }

    // "%<width>.<precision>f" of tenths / 10, digit for digit as printf prints the double
    // nearest to it. `negativeZero` prints "-0.0" as printf does for -0.0.
    RecordWriter& tenths(int64_t t, int width, int precision, bool negativeZero = false) {
        char buf[48];
        char* p = buf;
        if (t < 0 || negativeZero) {
            *p++ = '-';
        }
        // Negating in unsigned arithmetic stays defined for the lowest int64_t, where -t would
        // overflow. The sign is already in the buffer, which matters when the whole part is 0: -5
        // gives "-0.5".
        const uint64_t magnitude = t < 0 ? uint64_t(0) - uint64_t(t) : uint64_t(t);
        p = std::to_chars(p, buf + 24, magnitude / 10).ptr;
        *p++ = '.';
        *p++ = static_cast<char>('0' + magnitude % 10);
        // A count of tenths is exact after one decimal, so the further places are zeros: 905 with
        // precision 8 gives 90.50000000.
        for (int i = 1; i < precision; ++i) {
            *p++ = '0';
        }
        return padded(buf, p, width);
    }

    // "%<width>.<precision>f" of any finite double.
    RecordWriter& fixed(double v, int width, int precision) {
        // The largest double has 309 digits before the point, so sign, point and the few decimals
        // asked for here still fit.
        char buf[400];
        auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision).ptr;
        return padded(buf, end, width);
    }

    // A length in sheet units printed in millimetres, "%5.1f".
    RecordWriter& mm(int64_t sheetUnits) { return tenths(sheetUnits, 5, 1); }

    // Degrees rounded to a tenth, "%<width>.<precision>f".
    RecordWriter& degrees(double tenthsOfDegree, int width, int precision) {
        // Below this limit doubles lie about a billionth of a degree apart or closer, so eight
        // decimals show the exact tenth and integer digits will do. Larger values go through
        // fixed, because their rounding could show and the cast could overflow. The sign of zero
        // is passed separately since an int64_t drops it: -0.0001 radians rounds to -0.0 tenths.
        if (std::abs(tenthsOfDegree) < 8e7) {
            return tenths(static_cast<int64_t>(tenthsOfDegree), width, precision,
                          tenthsOfDegree == 0.0 && std::signbit(tenthsOfDegree));
        }
        return fixed(tenthsOfDegree / 10.0, width, precision);
    }

    RecordWriter& line(std::string_view code) {
        out_.append(code).push_back('\n');
        return *this;
    }

private:
    // Pads on the left and never cuts: 3 at width 4 gets three blanks, while a value wider than
    // the field keeps all its characters. It also ends the line, so callers add no line break.
    RecordWriter& padded(const char* begin, const char* end, int width) {
        const auto n = end - begin;
        if (n < width) {
            out_.append(size_t(width - n), ' ');
        }
        out_.append(begin, end).push_back('\n');
        return *this;
    }

    // Borrowed, so the string must outlive the writer. Fields go straight into it, which lets
    // writeBounded measure the record through its own reference.
    std::string& out_;
};

// An angle in radians as tenths of a degree, rounded half away from zero; 0 when not finite.
double tenthsOfDegree(double radians) {
    // A right angle, pi / 2, gives 900. The finite check comes after the arithmetic because a huge
    // but finite angle can overflow in the multiplication.
    const double t = std::round(radians * 1800.0 / std::numbers::pi);
    return std::isfinite(t) ? t : 0.0;
}

// Advances the program-wide handle counter (wrapping instead of overflowing) and returns it.
int32_t nextEntityHandle() {
    // After 2147483647 comes -2147483648, which the export form prints unsigned as 80000000.
    entityHandleCounter = static_cast<int32_t>(static_cast<uint32_t>(entityHandleCounter) + 1u);
    return entityHandleCounter;
}

// Widens before subtracting: from -2000000000 to 2000000000 is 4000000000, which an int32_t cannot
// hold.
int64_t span(int32_t from, int32_t to) {
    return int64_t{to} - int64_t{from};
}

// The ARC ratio b / a; 0 for an arc without a horizontal semi-axis, which has no ratio.
double arcRatio(const Figure& f) {
    // With spans of 200 and 100 sheet units, a is 20.0 and b is 10.0, so the ratio is 0.5. The
    // signs of the spans carry over into it.
    const double a = static_cast<double>(span(f.x1, f.x2)) / 10.0;
    const double b = static_cast<double>(span(f.y1, f.y2)) / 10.0;
    return a == 0.0 ? 0.0 : b / a;
}

void writeStoredLine(RecordWriter& w, const Figure& f) {
    w.line(" 0").line("LINE").line(" 6").line(lineTypeName(f.lineType));
    w.line("62").integer(f.lineWidth, 4);
    w.line("10").mm(f.x1).line("20").mm(f.y1).line("11").mm(f.x2).line("21").mm(f.y2);
    // The bits are masked but not shifted, so the second field holds 0 or 2, not 0 or 1: flags of
    // 3 are written as 1 and 2.
    w.line("71").integer(f.flags & 1).line("72").integer(f.flags & 2);
    w.line("91").integer(f.refLine);
}

void writeStoredCircle(RecordWriter& w, const Figure& f) {
    w.line(" 0").line("CIRCLE").line(" 6").line(lineTypeName(f.lineType));
    w.line(" 70").integer(f.pattern, 6).line("62").integer(f.lineWidth, 4);
    w.line("10").mm(f.x1).line("20").mm(f.y1).line("40").mm(f.size);
    w.line("91").integer(f.refLine);
}

void writeStoredArc(RecordWriter& w, const Figure& f) {
    w.line(" 0").line("ELLIPSE").line(" 6").line(lineTypeName(f.lineType));
    w.line(" 70").integer(f.pattern, 6).line("62").integer(f.lineWidth, 4);
    // The horizontal semi-axis is stored as a length from the centre, not as the coordinate x2;
    // the vertical one survives only through the ratio below.
    w.line("10").mm(f.x1).line("20").mm(f.y1).line("11").mm(span(f.x1, f.x2));
    w.line("40").fixed(arcRatio(f), 5, 1);
    w.line("41").degrees(tenthsOfDegree(f.angle1), 1, 8);
    w.line("42").degrees(tenthsOfDegree(f.angle2), 1, 8);
    w.line("71").integer(f.flags & 1).line("72").integer(f.flags & 2);
    w.line("91").integer(f.refLine);
}

void writeStoredText(RecordWriter& w, const Figure& f) {
    w.line(" 0").line("TEXT").line(" 7").integer(f.pattern, 2).line("62").integer(f.lineWidth, 4);
    // For a text, angle2 is written as a plain number without conversion to degrees. A non-finite
    // value becomes 0 here because fixed would print it as a word.
    w.line("72").fixed(std::isfinite(f.angle2) ? f.angle2 : 0.0, 0, 6);
    w.line("73").line(" 2").line("1").line(f.text);
    w.line("10").mm(f.x1).line("20").mm(f.y1).line("40").mm(f.size);
    // In a text, lineType holds a number in tenths instead of a line type: 80 is written as "
    // 8.0".
    w.line("41").mm(f.lineType).line("50").degrees(tenthsOfDegree(f.angle1), 2, 8);
    w.line("52").integer(f.flags).line("91").integer(f.refLine);
}

// All four points use the same codes 10 and 20, so only their order tells them apart.
void writeFourPoints(RecordWriter& w, const Figure& f) {
    w.line("10").mm(f.x1).line("20").mm(f.y1).line("10").mm(f.x2).line("20").mm(f.y2);
    w.line("10").mm(f.x3).line("20").mm(f.y3).line("10").mm(f.x4).line("20").mm(f.y4);
}

void writeStoredBox(RecordWriter& w, const Figure& f) {
    w.line(" 0").line("LWPOLYLINE").line(" 6").line(lineTypeName(f.lineType));
    w.line(" 70").integer(f.pattern, 6).line("62").integer(f.lineWidth, 4);
    writeFourPoints(w, f);
    w.line("91").integer(f.refLine);
}

void writeStoredDimension(RecordWriter& w, const Figure& f) {
    w.line(" 0").line("DIMENSION").line(" 1").line(f.text);
    w.line("10").mm(f.x1).line("20").mm(f.y1).line("11").mm(f.x2).line("21").mm(f.y2);
    w.line("13").mm(f.x3).line("23").mm(f.y3).line("14").mm(f.x4).line("24").mm(f.y4);
    w.line("91").integer(f.refLine);
}

void writeStoredSpline(RecordWriter& w, const Figure& f) {
    w.line(" 0").line("SPLINE").line(" 6").line(lineTypeName(f.lineType));
    // The value is a constant here; unlike circles, arcs and boxes, a spline does not store its
    // pattern.
    w.line(" 70").line("   1").line("62").integer(f.lineWidth, 4);
    writeFourPoints(w, f);
    w.line("91").integer(f.refLine);
}

using Writer = void (*)(RecordWriter&, const Figure&);

// Formats a record that carries `f.text`; when it would reach the limit, the text is cut by the
// excess (at a character boundary) and the record formatted again.
void writeBounded(RecordWriter& w, std::string& out, Figure& f, Writer write) {
    write(w, f);
    if (out.size() >= FigureTextLimit) {
        // A record must stay below the limit, so one that is 10 bytes over it has an excess of 11.
        const size_t excess = out.size() - (FigureTextLimit - 1);
        // Shortens the caller's figure itself, so it keeps the same text as the record. A text no
        // longer than the excess is cut to nothing, which keeps the subtraction from wrapping.
        f.text.resize(cp932CutLength(f.text, f.text.size() > excess ? f.text.size() - excess : 0));
        // Constructing this writer empties the buffer, so the second pass replaces the overlong
        // record instead of following it.
        RecordWriter again(out);
        write(again, f);
    }
}

// Only texts and dimensions go through writeBounded, as the other kinds hold just numbers and
// fixed names. An unknown kind leaves the buffer empty.
void writeStored(RecordWriter& w, std::string& out, Figure& f) {
    switch (f.kind) {
    case KindLine:
        writeStoredLine(w, f);
        break;
    case KindCircle:
        writeStoredCircle(w, f);
        break;
    case KindArc:
        writeStoredArc(w, f);
        break;
    case KindText:
        writeBounded(w, out, f, writeStoredText);
        break;
    case KindLwPolyline:
        writeStoredBox(w, f);
        break;
    case KindDimension:
        writeBounded(w, out, f, writeStoredDimension);
        break;
    case KindSpline:
        writeStoredSpline(w, f);
        break;
    default:
        break;
    }
}

// ---- Export form -------------------------------------------------------------------------

void writeExportLine(RecordWriter& w, const Figure& f, int32_t handle, int32_t xa, int32_t ya,
                     int32_t xb, int32_t yb) {
    w.line(" 0").line("LINE").line("5").hex(static_cast<uint32_t>(handle)).line("8").line("1");
    w.line(" 6").line(lineTypeName(f.lineType)).line("62").integer(f.lineWidth, 4);
    w.line("10").mm(xa).line("20").mm(ya).line("11").mm(xb).line("21").mm(yb);
}

void writeExportCircle(RecordWriter& w, const Figure& f, int32_t handle, int64_t radius) {
    w.line(" 0").line("CIRCLE").line("5").hex(static_cast<uint32_t>(handle)).line("8").line("1");
    w.line(" 6").line(lineTypeName(f.lineType)).line("62").integer(f.lineWidth, 4);
    w.line("10").mm(f.x1).line("20").mm(f.y1).line("40").mm(radius);
}

void writeExportArc(RecordWriter& w, const Figure& f, int32_t handle) {
    const double start = tenthsOfDegree(f.angle1);
    const double end = tenthsOfDegree(f.angle2);
    // Compares the rounded angles, so ends less than a tenth of a degree apart can also count as a
    // full circle: 10.01 and 10.04 degrees both give 100. Angles of 0 and 360 degrees differ, 0
    // against 3600, and stay an arc.
    if (start == end) {
        writeExportCircle(w, f, handle, span(f.x1, f.x2));
        return;
    }
    w.line(" 0").line("ARC").line("5").hex(static_cast<uint32_t>(handle), "C");
    w.line(" 8").line("1").line(" 6").line(lineTypeName(f.lineType));
    w.line("62").integer(f.lineWidth, 4);
    w.line("10").mm(f.x1).line("20").mm(f.y1).line("40").mm(span(f.x1, f.x2));
    w.line("50").degrees(start, 5, 1).line("51").degrees(end, 5, 1);
}

void writeExportText(RecordWriter& w, const Figure& f, int32_t handle) {
    w.line(" 0").line("TEXT").line("5").hex(static_cast<uint32_t>(handle)).line("8").line("1");
    w.line("40").mm(f.size).line(" 1").line(f.text);
    w.line("10").mm(f.x1).line("20").mm(f.y1).line("50").degrees(tenthsOfDegree(f.angle1), 2, 8);
}

// Splits the box into four separate lines, the last one closing back to the first point. The first
// line uses the handle already taken for the figure and the others draw new ones, so one box uses
// four handles.
void writeExportBox(RecordWriter& w, const Figure& f, int32_t handle) {
    writeExportLine(w, f, handle, f.x1, f.y1, f.x2, f.y2);
    writeExportLine(w, f, nextEntityHandle(), f.x2, f.y2, f.x3, f.y3);
    writeExportLine(w, f, nextEntityHandle(), f.x3, f.y3, f.x4, f.y4);
    writeExportLine(w, f, nextEntityHandle(), f.x4, f.y4, f.x1, f.y1);
}

void writeExport(RecordWriter& w, const Figure& f) {
    // Reads the counter without advancing it; encodeFigure has already done so for this figure.
    const int32_t h = entityHandleCounter;
    switch (f.kind) {
    case KindLine:
        writeExportLine(w, f, h, f.x1, f.y1, f.x2, f.y2);
        break;
    case KindCircle:
        writeExportCircle(w, f, h, f.size);
        break;
    case KindArc:
        writeExportArc(w, f, h);
        break;
    case KindText:
        writeExportText(w, f, h);
        break;
    case KindLwPolyline:
        writeExportBox(w, f, h);
        break;
    // Dimensions and splines also end up here, so their export form is an empty string.
    default:
        break;
    }
}

} // namespace

std::string_view lineTypeName(int32_t lineType) {
    switch (lineType) {
    case 2:
        return "HIDDEN";
    case 3:
        return "DOT";
    case 4:
        return "CENTER";
    case 5:
        return "PHANTOM";
    // Covers type 1 as well as every value outside 2 to 5, so a damaged figure still gets a usable
    // name.
    default:
        return "CONTINUOUS";
    }
}

// Takes the figure by non-const reference because the stored form may shorten its text; the export
// form leaves it unchanged.
std::string encodeFigure(Figure& f, bool exportForm) {
    // Kept between calls so its memory is reused; the writer's constructor empties it each time.
    thread_local std::string buffer;
    buffer.reserve(2 * FigureTextLimit);
    // Must come before writeExport, which reads the counter. It runs for the stored form too, so
    // handles in an export need not be consecutive. With the counter at its initial 256, the first
    // figure gets 257.
    nextEntityHandle();
    RecordWriter w(buffer);
    if (exportForm) {
        writeExport(w, f);
    } else {
        writeStored(w, buffer, f);
    }
    // Returns a copy, so the next call on this thread cannot change a result already handed out.
    return buffer;
}

} // namespace plandrax
