// Tests of the FigureText codec: templates byte for byte, decoding rules and round trips.
#include "model/figure_codec.h"
#include "model/settings.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <tuple>

namespace plandrax {
namespace {

// Compares the codec with a second implementation: storedByPrintf and exportedByPrintf write the
// expected text from printf templates, and encodeFigure must match it byte for byte over the
// figures of sampleFigures. Literal texts then pin down what decodeFigure accepts, resets, keeps
// and rounds, and round trips join both directions. Lengths are integers in tenths of the written
// unit, and angles are radians written as degrees. Encoding may shorten the figure's text in place
// and advances the shared entityHandleCounter, so cases pass a figure they may change and read or
// set the counter before they encode.
constexpr double Pi = std::numbers::pi;

// The buffer bounds the result at 4095 characters, well above the texts of about 1000 bytes used
// here.
std::string format(const char* templ, auto... args) {
    char buf[4096];
    std::snprintf(buf, sizeof buf, templ, args...);
    return buf;
}

// Gives degrees rounded to a tenth: the factor 1800 / Pi yields tenths, which are rounded and
// divided by 10. An angle of 12.34 degrees becomes 12.3.
double deg(double radians) {
    return std::round(radians * 1800 / Pi) / 10;
}

// The stored form as printf writes it from the templates.
std::string storedByPrintf(const Figure& f) {
    // For a text, lineType is not a line type but the width ratio in tenths, so lt goes unused
    // there and 8 is written as 0.8.
    const char* lt = lineTypeName(f.lineType).data();
    switch (f.kind) {
    case KindLine:
        // The two flag bits are written with their own weight, not as 0 or 1: flags 3 gives 1
        // under code 71 and 2 under 72.
        return format(" 0\nLINE\n 6\n%s\n62\n%4d\n10\n%5.1f\n20\n%5.1f\n11\n%5.1f\n21\n%5.1f\n71\n"
                      "%d\n72\n%d\n91\n%d\n",
                      lt, f.lineWidth, f.x1 / 10.0, f.y1 / 10.0, f.x2 / 10.0, f.y2 / 10.0,
                      f.flags & 1, f.flags & 2, f.refLine);
    case KindCircle:
        return format(" 0\nCIRCLE\n 6\n%s\n 70\n%6d\n62\n%4d\n10\n%5.1f\n20\n%5.1f\n40\n%5.1f\n91\n"
                      "%d\n",
                      lt, f.pattern, f.lineWidth, f.x1 / 10.0, f.y1 / 10.0, f.size / 10.0,
                      f.refLine);
    case KindArc:
        // The second point holds the ends of the semi-axes, so differences are written: centre
        // (1000, 500) with (1200, 600) gives 20.0 and the ratio 10 / 20 = 0.5. The ratio divides
        // by x2 - x1, so callers must not pass equal values.
        return format(
            " 0\nELLIPSE\n 6\n%s\n 70\n%6d\n62\n%4d\n10\n%5.1f\n20\n%5.1f\n11\n%5.1f\n40\n"
            "%5.1f\n41\n%1.8f\n42\n%1.8f\n71\n%d\n72\n%d\n91\n%d\n",
            lt, f.pattern, f.lineWidth, f.x1 / 10.0, f.y1 / 10.0, (f.x2 - f.x1) / 10.0,
            ((f.y2 - f.y1) / 10.0) / ((f.x2 - f.x1) / 10.0), deg(f.angle1), deg(f.angle2),
            f.flags & 1, f.flags & 2, f.refLine);
    case KindText:
        // Only angle1 is an angle here and is converted to degrees; angle2 is written as the plain
        // number it holds.
        return format(
            " 0\nTEXT\n 7\n%2d\n62\n%4d\n72\n%f\n73\n 2\n1\n%s\n10\n%5.1f\n20\n%5.1f\n40\n"
            "%5.1f\n41\n%5.1f\n50\n%2.8f\n52\n%d\n91\n%d\n",
            f.pattern, f.lineWidth, f.angle2, f.text.c_str(), f.x1 / 10.0, f.y1 / 10.0,
            f.size / 10.0, f.lineType / 10.0, deg(f.angle1), f.flags, f.refLine);
    case KindLwPolyline:
        return format(
            " 0\nLWPOLYLINE\n 6\n%s\n 70\n%6d\n62\n%4d\n10\n%5.1f\n20\n%5.1f\n10\n%5.1f\n20"
            "\n%5.1f\n10\n%5.1f\n20\n%5.1f\n10\n%5.1f\n20\n%5.1f\n91\n%d\n",
            lt, f.pattern, f.lineWidth, f.x1 / 10.0, f.y1 / 10.0, f.x2 / 10.0, f.y2 / 10.0,
            f.x3 / 10.0, f.y3 / 10.0, f.x4 / 10.0, f.y4 / 10.0, f.refLine);
    case KindDimension:
        // A dimension has neither a line type nor a width in its text, so both are lost when it is
        // read back.
        return format(
            " 0\nDIMENSION\n 1\n%s\n10\n%5.1f\n20\n%5.1f\n11\n%5.1f\n21\n%5.1f\n13\n%5.1f\n"
            "23\n%5.1f\n14\n%5.1f\n24\n%5.1f\n91\n%d\n",
            f.text.c_str(), f.x1 / 10.0, f.y1 / 10.0, f.x2 / 10.0, f.y2 / 10.0, f.x3 / 10.0,
            f.y3 / 10.0, f.x4 / 10.0, f.y4 / 10.0, f.refLine);
    case KindSpline:
        return format(
            " 0\nSPLINE\n 6\n%s\n 70\n   1\n62\n%4d\n10\n%5.1f\n20\n%5.1f\n10\n%5.1f\n20\n"
            "%5.1f\n10\n%5.1f\n20\n%5.1f\n10\n%5.1f\n20\n%5.1f\n91\n%d\n",
            lt, f.lineWidth, f.x1 / 10.0, f.y1 / 10.0, f.x2 / 10.0, f.y2 / 10.0, f.x3 / 10.0,
            f.y3 / 10.0, f.x4 / 10.0, f.y4 / 10.0, f.refLine);
    default:
        return "";
    }
}

// The export form as printf writes it, for handle h.
std::string exportedByPrintf(const Figure& f, unsigned h) {
    const char* lt = lineTypeName(f.lineType).data();
    // Takes the handle and the ends as arguments because a polyline is exported as four of these.
    auto line = [&](unsigned handle, int xa, int ya, int xb, int yb) {
        return format(
            " 0\nLINE\n5\n%X\n8\n1\n 6\n%s\n62\n%4d\n10\n%5.1f\n20\n%5.1f\n11\n%5.1f\n21\n"
            "%5.1f\n",
            handle, lt, f.lineWidth, xa / 10.0, ya / 10.0, xb / 10.0, yb / 10.0);
    };
    // Takes the radius as an argument because a full ellipse is exported as a circle too, with its
    // horizontal semi-axis instead of size.
    auto circle = [&](double radius) {
        return format(" 0\nCIRCLE\n5\n%X\n8\n1\n 6\n%s\n62\n%4d\n10\n%5.1f\n20\n%5.1f\n40\n%5.1f\n",
                      h, lt, f.lineWidth, f.x1 / 10.0, f.y1 / 10.0, radius / 10.0);
    };
    switch (f.kind) {
    case KindLine:
        return line(h, f.x1, f.y1, f.x2, f.y2);
    case KindCircle:
        return circle(f.size);
    case KindArc:
        // The rounded angles are compared, so two angles that are written alike count as a full
        // turn even if their radians differ slightly.
        if (deg(f.angle1) == deg(f.angle2)) {
            return circle(f.x2 - f.x1);
        }
        // The letter C after %X is literal: handle 0x1A3 is written as 1A3C. The vertical
        // semi-axis has no place in this form and is dropped.
        return format(
            " 0\nARC\n5\n%XC\n 8\n1\n 6\n%s\n62\n%4d\n10\n%5.1f\n20\n%5.1f\n40\n%5.1f\n50\n"
            "%5.1f\n51\n%5.1f\n",
            h, lt, f.lineWidth, f.x1 / 10.0, f.y1 / 10.0, (f.x2 - f.x1) / 10.0, deg(f.angle1),
            deg(f.angle2));
    case KindText:
        return format(" 0\nTEXT\n5\n%X\n8\n1\n40\n%5.1f\n 1\n%s\n10\n%5.1f\n20\n%5.1f\n50\n%2.8f\n",
                      h, f.size / 10.0, f.text.c_str(), f.x1 / 10.0, f.y1 / 10.0, deg(f.angle1));
    case KindLwPolyline:
        // The fourth line runs back to the first point and closes the shape. Each side has a
        // handle of its own, h to h + 3.
        return line(h, f.x1, f.y1, f.x2, f.y2) + line(h + 1, f.x2, f.y2, f.x3, f.y3) +
               line(h + 2, f.x3, f.y3, f.x4, f.y4) + line(h + 3, f.x4, f.y4, f.x1, f.y1);
    // Dimensions and splines also end up here: they have no export form and give an empty text.
    default:
        return "";
    }
}

// Fills every point so that a field a kind does not store stands out after a round trip. For an
// arc the values mean semi-axes of 200 and 100.
Figure make(FigureKind kind) {
    Figure f;
    f.kind = kind;
    f.x1 = 1000, f.y1 = 500, f.x2 = 1200, f.y2 = 600, f.x3 = 1300, f.y3 = 700, f.x4 = 900;
    f.y4 = 450, f.size = 32, f.lineType = 1, f.lineWidth = 3;
    if (kind == KindText) {
        f.text = "\x95\xbd\x96\xca\x90\x7d"; // 平面図
        f.lineType = 8, f.flags = 100, f.angle2 = 1.0, f.pattern = 1;
    }
    if (kind == KindDimension) {
        f.text = "#";
    }
    return f;
}

// Figures that exercise signs, zeros, widths, line types, flags and angles of every kind.
std::vector<Figure> sampleFigures() {
    std::vector<Figure> out;
    // The fixed seed repeats the same figures on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int32_t> coord(-9999, 59999);
    std::uniform_int_distribution<int32_t> small(0, 7);
    std::uniform_real_distribution<double> angle(-7.0, 7.0);
    // Walks the kinds as integers, which needs KindLine to KindSpline to be consecutive; a kind
    // added after KindSpline would not be covered.
    for (int k = int(KindLine); k <= int(KindSpline); ++k) {
        const auto kind = FigureKind(k);
        out.push_back(make(kind));
        for (int i = 0; i < 60; ++i) {
            Figure f = make(kind);
            f.x1 = coord(rng), f.y1 = coord(rng), f.x2 = coord(rng), f.y2 = coord(rng);
            f.x3 = coord(rng), f.y3 = coord(rng), f.x4 = coord(rng), f.y4 = -coord(rng);
            // Every third width has five digits and overflows the four-column field. The others
            // run from 1 to 8; 0 is left out because decoding turns it into 1, which would break
            // the round trip.
            f.lineWidth = i % 3 == 0 ? 10000 + i : small(rng) + 1;
            f.lineType = small(rng), f.flags = small(rng), f.refLine = i % 2;
            f.pattern = i * 37 - 100, f.size = coord(rng);
            // -0.0001 radians rounds to a negative zero, which printf writes with its minus sign,
            // so the codec has to keep that sign.
            f.angle1 = i % 5 == 0 ? -0.0001 : angle(rng);
            // Equal angles make every seventh arc a full ellipse, which reaches the circle branch
            // of the export.
            f.angle2 = i % 7 == 0 ? f.angle1 : angle(rng);
            // Equal values would make the ratio in storedByPrintf divide by zero; that arc has a
            // case of its own.
            if (kind == KindArc && f.x2 == f.x1) {
                ++f.x2;
            }
            out.push_back(f);
        }
    }
    return out;
}

TEST(FigureCodec, StoredFormMatchesTemplatesByteForByte) {
    for (Figure f : sampleFigures()) {
        // The expected text is built before the call because encodeFigure may change f.
        const std::string expected = storedByPrintf(f);
        EXPECT_EQ(encodeFigure(f, false), expected) << "kind " << f.kind;
    }
}

TEST(FigureCodec, ExportFormMatchesTemplatesByteForByte) {
    for (Figure f : sampleFigures()) {
        // Encoding advances the counter first and then uses it, so the handle to expect is the
        // current value plus one, read before the call.
        const unsigned h = static_cast<unsigned>(entityHandleCounter) + 1;
        const std::string expected = exportedByPrintf(f, h);
        EXPECT_EQ(encodeFigure(f, true), expected) << "kind " << f.kind;
    }
}

TEST(FigureCodec, GoldenLineWithBothArrows) {
    Figure f = make(KindLine);
    f.flags = 3, f.lineType = 2, f.lineWidth = 5;
    const std::string text = encodeFigure(f, false);
    // Written out by hand, so a mistake shared by the codec and the printf helper would still show
    // up. Numbers are padded on the left, hence the blank before 50.0.
    EXPECT_EQ(text, " 0\nLINE\n 6\nHIDDEN\n62\n   5\n10\n100.0\n20\n 50.0\n11\n120.0\n21\n 60.0\n"
                    "71\n1\n72\n2\n91\n0\n");
    Figure back;
    decodeFigure(text, back);
    EXPECT_EQ(back.flags, 3);
    EXPECT_EQ(back.lineType, 2);
}

TEST(FigureCodec, ArcValuesAndRoundTrip) {
    Figure f = make(KindArc);
    f.x1 = 1000, f.y1 = 500, f.x2 = 1200, f.y2 = 600, f.angle1 = Pi / 2, f.angle2 = Pi;
    const std::string text = encodeFigure(f, false);
    EXPECT_NE(text.find("\n11\n 20.0\n40\n  0.5\n41\n90.00000000\n42\n180.00000000\n"),
              std::string::npos)
        << text;
    Figure back;
    EXPECT_EQ(decodeFigure(text, back), KindArc);
    EXPECT_EQ(back.x2, 1200);
    // Rebuilt from the ratio: 500 + 0.5 * 200 = 600.
    EXPECT_EQ(back.y2, 600);
    EXPECT_DOUBLE_EQ(back.angle1, Pi / 2);
    EXPECT_DOUBLE_EQ(back.angle2, Pi);
}

TEST(FigureCodec, ArcRatioIsRoundedToTenths) {
    Figure f = make(KindArc);
    f.x1 = 0, f.y1 = 0, f.x2 = 100, f.y2 = 55;
    Figure back;
    decodeFigure(encodeFigure(f, false), back);
    // The ratio 0.55 is stored as 0.6, so y2 comes back as 0.6 * 100 = 60 instead of 55. The
    // vertical semi-axis of an arc is therefore not exact after storing.
    EXPECT_EQ(back.y2, 60);
}

TEST(FigureCodec, ArcWithoutHorizontalSemiAxisStaysFinite) {
    Figure f = make(KindArc);
    f.x2 = f.x1;
    const std::string text = encodeFigure(f, false);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    Figure back;
    EXPECT_EQ(decodeFigure(text, back), KindArc);
    EXPECT_EQ(back.x2, back.x1);
    // With no horizontal semi-axis to scale, the vertical one is lost as well: y2 returns as 500,
    // not 600.
    EXPECT_EQ(back.y2, back.y1);
}

TEST(FigureCodec, TextAnglesAreRoundedToTenthsOfDegrees) {
    Figure f = make(KindText);
    f.angle1 = Pi / 6;
    EXPECT_NE(encodeFigure(f, false).find("\n50\n30.00000000\n"), std::string::npos);
    f.angle1 = 12.34 / 180 * Pi;
    EXPECT_NE(encodeFigure(f, false).find("\n50\n12.30000000\n"), std::string::npos);
}

TEST(FigureCodec, TextRoundTripKeepsEveryStoredField) {
    Figure f = make(KindText);
    f.angle1 = Pi / 6, f.angle2 = 2.0, f.pattern = 7, f.flags = 150, f.lineType = 12;
    f.refLine = 1, f.lineWidth = 5;
    f.x2 = f.y2 = f.x3 = f.y3 = f.x4 = f.y4 = 0; // a TEXT stores only its insertion point
    Figure back;
    back.slot = 42;
    decodeFigure(encodeFigure(f, false), back);
    // The slot is no part of the text, so decoding leaves the caller's value alone. It is copied
    // from f below so that the whole records can be compared.
    EXPECT_EQ(back.slot, 42);
    back.slot = f.slot;
    back.angle1 = f.angle1; // compared after rounding above
    EXPECT_EQ(back, f);
}

TEST(FigureCodec, TextDefaultsWithoutFontAndAlignment) {
    Figure f;
    // Without codes 7 and 72 the pattern and angle2 get the default 1. The code line is also
    // accepted without its leading blank.
    decodeFigure(" 0\nTEXT\n1\nabc\n", f);
    EXPECT_EQ(f.kind, KindText);
    EXPECT_EQ(f.pattern, 1);
    EXPECT_EQ(f.angle2, 1.0);
    EXPECT_EQ(f.text, "abc");
}

TEST(FigureCodec, LongTextsAreShortenedBelowTheLimit) {
    for (FigureKind kind : {KindText, KindDimension}) {
        Figure f = make(kind);
        f.text = std::string(990, 'a');
        const std::string text = encodeFigure(f, false);
        // Exactly one byte below the limit means that no more of the text was cut than necessary.
        EXPECT_EQ(text.size(), FigureTextLimit - 1) << int(kind);
        // Matches because encodeFigure has shortened f.text itself, so the helper now formats the
        // shortened text.
        EXPECT_EQ(text, storedByPrintf(f));
    }
}

TEST(FigureCodec, ShorteningNeverSplitsADoubleByteCharacter) {
    Figure f = make(KindText);
    std::string text;
    while (text.size() < 996) {
        text += "\x82\xa0"; // あ
    }
    f.text = text;
    const std::string out = encodeFigure(f, false);
    EXPECT_LT(out.size(), FigureTextLimit);
    // Every character takes two bytes, so an odd length would mean that one was cut in half.
    // Keeping characters whole may cost one more byte, which is why the size below may be the
    // limit minus 2.
    EXPECT_EQ(f.text.size() % 2, 0u);
    EXPECT_GE(out.size(), FigureTextLimit - 2);
}

struct DecodeCase {
    const char* name;
    std::string text;
    FigureKind kind;
    void (*check)(const Figure&);

    // Makes a failing case print its name instead of the raw bytes of the struct.
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

class DecodeCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeCases, Decode) {
    Figure f;
    // Leftovers from an earlier figure, chosen to differ from the defaults: the cases below show
    // that the width is reset to 1, while x3 and the text survive when their codes are absent.
    f.lineWidth = 77, f.x3 = 5, f.text = "old";
    EXPECT_EQ(decodeFigure(GetParam().text, f), GetParam().kind);
    EXPECT_EQ(f.pinkMask, 0);
    GetParam().check(f);
}

INSTANTIATE_TEST_SUITE_P(
    FigureCodec, DecodeCases,
    ::testing::Values(
        DecodeCase{"widthZero", " 0\nLINE\n62\n   0\n", KindLine,
                   [](const Figure& f) { EXPECT_EQ(f.lineWidth, 1); }},
        DecodeCase{"twoEntities", " 0\nLINE\n10\n5.0\n 0\nCIRCLE\n10\n9.0\n", KindLine,
                   [](const Figure& f) { EXPECT_EQ(f.x1, 50); }},
        DecodeCase{"crLf", " 0\r\nLINE\r\n10\r\n5.0\r\n", KindNone,
                   [](const Figure& f) { EXPECT_EQ(f.x1, 0); }},
        DecodeCase{"crLfAfterFirstPair", "10\n5.0\r\n20\r\n7.0\r\n", KindNone,
                   [](const Figure& f) {
                       // The carriage return after 5.0 does no harm because reading a number stops
                       // there, but the code line that ends in one is not accepted, so y1 stays 0.
                       EXPECT_EQ(f.x1, 50);
                       EXPECT_EQ(f.y1, 0);
                   }},
        DecodeCase{"codeLineWithMoreThanDigits", " 0\nLINE\n10 x\n5.0\n 20\t\n7.0\n", KindLine,
                   [](const Figure& f) {
                       EXPECT_EQ(f.x1, 50);
                       EXPECT_EQ(f.y1, 70);
                   }},
        DecodeCase{"signedCodeLineEndsTheEntity", " 0\nLINE\n+10\n5.0\n20\n7.0\n", KindLine,
                   [](const Figure& f) { EXPECT_EQ(f.y1, 0); }},
        DecodeCase{"codeLineWithoutValueAtTheEnd", " 0\nLINE\n10\n5.0\n20", KindLine,
                   [](const Figure& f) {
                       // A code on the last line without a value line is ignored and does not
                       // disturb the pairs before it.
                       EXPECT_EQ(f.x1, 50);
                       EXPECT_EQ(f.y1, 0);
                   }},
        DecodeCase{"unknownName", " 0\nMTEXT\n10\n5.0\n", KindNone,
                   [](const Figure& f) { EXPECT_EQ(f.x1, 50); }},
        DecodeCase{"empty", "", KindNone,
                   [](const Figure& f) {
                       EXPECT_EQ(f.lineWidth, 1);
                       EXPECT_EQ(f.size, 10);
                   }},
        DecodeCase{"keepsUntouchedFields", " 0\nCIRCLE\n40\n2.5\n", KindCircle,
                   [](const Figure& f) {
                       EXPECT_EQ(f.size, 25);
                       EXPECT_EQ(f.x3, 5);
                       EXPECT_EQ(f.text, "old");
                   }},
        DecodeCase{"roundHalfAway", " 0\nLINE\n10\n-0.25\n20\n0.25\n", KindLine,
                   [](const Figure& f) {
                       // Halves go away from zero on both sides: -2.5 becomes -3 and 2.5 becomes
                       // 3.
                       EXPECT_EQ(f.x1, -3);
                       EXPECT_EQ(f.y1, 3);
                   }},
        DecodeCase{"roundHalfAwayAtTheEdges",
                   " 0\nLINE\n10\n0.15\n20\n-0.45\n11\n0.04999999999999999\n21\n"
                   "-0.04999999999999999\n13\n214748364.75\n23\n-214748364.85\n",
                   KindLine,
                   [](const Figure& f) {
                       EXPECT_EQ(f.x1, 2);
                       EXPECT_EQ(f.y1, -5);
                       EXPECT_EQ(f.x2, 0);
                       EXPECT_EQ(f.y2, 0);
                       // 214748364.75 is 2147483647.5 tenths, which would round to one more than
                       // an int32_t can hold, so the result stays at the limit. The negative value
                       // is held at the lower limit in the same way.
                       EXPECT_EQ(f.x3, INT32_MAX);
                       EXPECT_EQ(f.y3, INT32_MIN);
                   }},
        DecodeCase{"dxfArcIsRadius", " 0\nARC\n10\n10.0\n20\n20.0\n40\n5.0\n50\n90\n51\n180\n",
                   KindArc,
                   [](const Figure& f) {
                       // An ARC gives its radius under code 40, where a stored ELLIPSE has the
                       // axis ratio. The second point is the centre plus the radius in both
                       // directions: 100 + 50 and 200 + 50.
                       EXPECT_EQ(f.x2, 150);
                       EXPECT_EQ(f.y2, 250);
                       EXPECT_DOUBLE_EQ(f.angle1, Pi / 2);
                       EXPECT_DOUBLE_EQ(f.angle2, Pi);
                   }},
        DecodeCase{"polylineKeepsFirstThreeAndLast",
                   " 0\nLWPOLYLINE\n10\n1\n20\n1\n10\n2\n20\n2\n10\n3\n20\n3\n10\n4\n20\n4\n10\n5\n"
                   "20\n6\n",
                   KindLwPolyline,
                   [](const Figure& f) {
                       EXPECT_EQ(f.x1, 10);
                       EXPECT_EQ(f.x2, 20);
                       EXPECT_EQ(f.x3, 30);
                       // The last slot is overwritten by every further point, so the fourth point
                       // (4, 4) gives way to the fifth, (5, 6).
                       EXPECT_EQ(f.x4, 50);
                       EXPECT_EQ(f.y4, 60);
                   }},
        DecodeCase{"twoPointPolyline", " 0\nLWPOLYLINE\n10\n1\n20\n2\n10\n3\n20\n4\n",
                   KindLwPolyline,
                   [](const Figure& f) {
                       // With two points the fourth corner falls back to the first point and the
                       // third to the second, so nothing of the preset x3 remains.
                       EXPECT_EQ(f.x4, 10);
                       EXPECT_EQ(f.y4, 20);
                       EXPECT_EQ(f.x3, 30);
                   }},
        DecodeCase{"lineTypeNames", " 0\nLINE\n 6\nPHANTOM\n", KindLine,
                   [](const Figure& f) { EXPECT_EQ(f.lineType, 5); }},
        DecodeCase{"unknownLineType", " 0\nLINE\n 6\nDASHED\n", KindLine,
                   [](const Figure& f) { EXPECT_EQ(f.lineType, 1); }},
        DecodeCase{"hugeNumbersSaturate", " 0\nLINE\n10\n1e300\n20\n-1e300\n62\n99999999999\n",
                   KindLine,
                   [](const Figure& f) {
                       // 1e300 is a valid double and is limited only when it is converted to an
                       // integer.
                       EXPECT_EQ(f.x1, INT32_MAX);
                       EXPECT_EQ(f.y1, INT32_MIN);
                       EXPECT_EQ(f.lineWidth, INT32_MAX);
                   }},
        DecodeCase{"notNumbers", " 0\nLINE\n10\ninf\n20\nnan\n11\nx\n", KindLine,
                   [](const Figure& f) {
                       EXPECT_EQ(f.x1, 0);
                       EXPECT_EQ(f.y1, 0);
                       EXPECT_EQ(f.x2, 0);
                   }},
        DecodeCase{"hugeAngleStaysShort", " 0\nTEXT\n50\n1e300\n72\n1e300\n", KindText,
                   [](const Figure& f) {
                       // Encoding needs a figure it may change, hence the copy. Written out in
                       // full, 1e300 alone would take 301 digits, so a size below 300 shows that
                       // such angles are not passed through.
                       Figure copy = f;
                       EXPECT_LT(encodeFigure(copy, false).size(), 300u);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FigureCodec, LeadingDecimals) {
    const std::pair<std::string_view, double> cases[] = {
        {"12.5", 12.5},
        {"  -0.25", -0.25},
        {"+3.75x", 3.75},
        {"1.5.3", 1.5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {".", 0.0},
        {"-", 0.0},
        {"", 0.0},
        {"0.1", 0.1},
        {"123456789012345", 123456789012345.0},
        {"1234567890.12345", 1234567890.12345},
        {"1234567890.123456", 1234567890.123456},
        {"00000000000000000001.5", 1.5},
        {"98765432109876543210", 98765432109876543210.0},
        {"1.5e3", 1500.0},
        {"2E-1", 0.2},
        {"inf", 0.0},
        {"1e999", 0.0},
    };
    for (auto [text, expected] : cases) {
        // Compared without a tolerance, so long inputs must give the very same double as the
        // literal.
        EXPECT_EQ(leadingDecimal(text), expected) << text;
    }
}

TEST(FigureCodec, UnknownKindEncodesEmpty) {
    Figure f = make(KindNone);
    EXPECT_EQ(encodeFigure(f, false), "");
    // A value outside the enumeration, as a cast can produce, must be handled like KindNone.
    f.kind = FigureKind(99);
    EXPECT_EQ(encodeFigure(f, true), "");
}

// Decoding the stored form gives back a record that encodes to the same text, with the same
// points and attributes that the kind stores.
TEST(FigureCodec, RoundTripOfEveryKind) {
    for (Figure f : sampleFigures()) {
        const std::string text = encodeFigure(f, false);
        Figure back;
        decodeFigure(text, back);
        // The texts are compared rather than the records, because angles and the axis ratio are
        // rounded on the first encoding and only the text is stable from then on.
        EXPECT_EQ(encodeFigure(back, false), text);
        EXPECT_EQ(back.kind, f.kind);
        EXPECT_EQ(back.x1, f.x1);
        EXPECT_EQ(back.y1, f.y1);
        EXPECT_EQ(back.refLine, f.refLine);
        if (f.kind != KindDimension) {
            EXPECT_EQ(back.lineWidth, f.lineWidth);
        }
        // A circle and a text store a single point, so their x2 does not come back.
        if (f.kind != KindCircle && f.kind != KindText) {
            EXPECT_EQ(back.x2, f.x2);
        }
        // An arc is left out because its y2 is rebuilt from the rounded ratio and may differ.
        if (f.kind == KindLwPolyline || f.kind == KindSpline || f.kind == KindDimension) {
            EXPECT_EQ(std::tie(back.y2, back.x3, back.y3, back.x4, back.y4),
                      std::tie(f.y2, f.x3, f.y3, f.x4, f.y4));
        }
    }
}

TEST(FigureCodec, EveryEncodingAdvancesTheHandleCounter) {
    Figure box = make(KindLwPolyline);
    // Setting the counter makes the handles predictable: the arc takes 0x1A3. The stored form of
    // the box writes no handle but still advances the counter by one, and its export takes four,
    // one for each side, ending at 0x1A8.
    entityHandleCounter = 0x1A2;
    Figure arc = make(KindArc);
    arc.angle1 = 0, arc.angle2 = Pi;
    EXPECT_NE(encodeFigure(arc, true).find("\n5\n1A3C\n 8\n"), std::string::npos);
    encodeFigure(box, false);
    EXPECT_EQ(entityHandleCounter, 0x1A4);
    encodeFigure(box, true);
    EXPECT_EQ(entityHandleCounter, 0x1A8);
}

TEST(FigureCodec, ExportedFullEllipseIsACircleOfTheHorizontalSemiAxis) {
    Figure f = make(KindArc);
    // Semi-axes of 200 and 100 with equal angles: the circle gets 20.0 from the horizontal one,
    // and the vertical one is dropped.
    f.x2 = f.x1 + 200, f.y2 = f.y1 + 100, f.angle1 = f.angle2 = 0.3;
    const std::string out = encodeFigure(f, true);
    EXPECT_TRUE(out.starts_with(" 0\nCIRCLE\n")) << out;
    EXPECT_NE(out.find("\n40\n 20.0\n"), std::string::npos);
}

TEST(FigureCodec, ExportedWidthIsTheColourNumber) {
    Figure f = make(KindLine);
    f.lineWidth = 5;
    // Code 62 carries lineWidth unchanged, as in the stored form.
    EXPECT_NE(encodeFigure(f, true).find("\n62\n   5\n"), std::string::npos);
}

} // namespace
} // namespace plandrax
