// Tests of the DXF entity texts: foreign ones made readable, native ones kept short.
#include "files/dxf_entity.h"
#include "files/dxf_values.h"
#include "model/figure_codec.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace plandrax {
namespace {

std::string polyline(const char* name, int vertices, bool closed) {
    std::string t = "  0\n" + std::string(name) + "\n  5\n2F\n  8\n0\n 90\n" +
                    std::to_string(vertices) + "\n 70\n" + (closed ? "1" : "0") + "\n";
    for (int i = 0; i < vertices; ++i) {
        // The fraction is appended as text, so below zero it moves the value away from zero:
        // vertex 299 is 309.25 and -199.5.
        t += " 10\n" + std::to_string(10 + i) + ".25\n 20\n" + std::to_string(100 - i) + ".5\n";
    }
    return t;
}

const DxfTextEncoding NoConversion{};

std::string ellipse(const char* start, const char* end) {
    // The centre is (100, 50). Codes 11 and 21 give the end of the major axis relative to the
    // centre, and 40 the ratio of the axes, so the half axes are 30 and 15.
    return std::string("  0\nELLIPSE\n  5\n30\n100\nAcDbEntity\n  8\n0\n100\nAcDbEllipse\n"
                       " 10\n100.0\n 20\n50.0\n 30\n0.0\n 11\n30.0\n 21\n0.0\n 31\n0.0\n"
                       " 40\n0.5\n 41\n") +
           start + "\n 42\n" + end + "\n";
}

// An ELLIPSE gives its ends as parameters in radians; the record keeps polar angles.
TEST(DxfEntity, EllipseParametersBecomePolarAngles) {
    const double pi = std::numbers::pi;
    // A parameter t names the point (30 cos t, 15 sin t), whose polar angle has the tangent 0.5
    // tan t. At a quarter of pi that is atan(0.5), while the ends of the axes keep their angle.
    // Three quarters of a turn comes out as -pi / 2, not as 3 pi / 2.
    const struct {
        const char* start;
        const char* end;
        double angle1, angle2;
    } cases[] = {{"0.0", "6.283185307179586", 0.0, 0.0}, // whole ellipse: equal ends
                 {"0.0", "3.141592653589793", 0.0, pi},
                 {"0.7853981633974483", "1.5707963267948966", std::atan(0.5), pi / 2},
                 {"4.71238898038469", "0.0", -pi / 2, 0.0}};
    for (const auto& c : cases) {
        Figure f;
        ASSERT_EQ(decodeDxfEntity(ellipse(c.start, c.end), f), KindArc);
        // Figures count in tenths of a drawing unit. The second point is the centre plus both half
        // axes: 1000 + 300 and 500 + 150.
        EXPECT_EQ((std::array{f.x1, f.y1, f.x2, f.y2}), (std::array{1000, 500, 1300, 650}));
        EXPECT_NEAR(f.angle1, c.angle1, 1e-9) << c.start;
        EXPECT_NEAR(f.angle2, c.angle2, 1e-9) << c.end;
    }
    // The stored form of the figure reads back the same angles.
    Figure f;
    decodeDxfEntity(ellipse("0.0", "3.141592653589793"), f);
    Figure back;
    decodeFigure(encodeFigure(f, false), back);
    EXPECT_NEAR(back.angle2, pi, 1e-9);
}

TEST(DxfEntity, LongPolylinesAndSplinesKeepTheirFirstThreePointsAndTheLast) {
    for (const char* name : {"LWPOLYLINE", "SPLINE"}) {
        std::string entity = polyline(name, 300, false);
        // An entity below the limit would need no shortening, and the checks after it would then
        // prove nothing.
        ASSERT_GE(entity.size(), FigureTextLimit);
        Figure asRead;
        decodeDxfEntity(entity, asRead);
        // Changes the string in place, so the unshortened entity has to be decoded before this
        // call.
        prepareDxfEntity(entity);
        EXPECT_LT(entity.size(), FigureTextLimit) << name;
        Figure kept;
        decodeDxfEntity(entity, kept);
        EXPECT_EQ(kept.kind, asRead.kind) << name;
        // Coordinates are scaled by ten and halves round up: 10.25 gives 103 and 12.25 gives 123.
        // The last point is vertex 299, so 309.25 gives 3093 and -199.5 gives -1995.
        EXPECT_EQ((std::array{kept.x1, kept.y2, kept.x3, kept.x4, kept.y4}),
                  (std::array{103, 995, 123, 3093, -1995}))
            << name;
        EXPECT_EQ(kept.lineType, 1) << name; // no line type named: solid
    }
}

TEST(DxfEntity, LongTextIsShortenedAndUnknownEntitiesBecomeEmpty) {
    std::string text =
        "  0\nTEXT\n 10\n5.0\n 20\n6.0\n 40\n2.5\n  1\n" + std::string(1200, 'x') + "\n";
    prepareDxfEntity(text);
    Figure f;
    ASSERT_EQ(decodeDxfEntity(text, f), KindText);
    EXPECT_LT(text.size(), FigureTextLimit);
    // Shortening must cut the string itself and leave the pairs readable, and it may not throw
    // away more than the limit calls for.
    EXPECT_GT(f.text.size(), 700u);
    EXPECT_EQ(f.lineType, 10); // DXF width factor 1.0 when group 41 is missing
    // A kind that the decoder does not know is emptied whatever its length; an empty text then
    // writes nothing to the file.
    std::string hatch = polyline("HATCH", 300, true);
    prepareDxfEntity(hatch);
    EXPECT_EQ(hatch, "");
}

TEST(DxfEntity, ForeignTextsBecomeCp932) {
    const std::string entity =
        foreignEntityText("  0\nTEXT\n  1\n\xE5\xB9\xB3\n", DxfTextEncoding{"UTF-8", true});
    Figure f;
    ASSERT_EQ(decodeDxfEntity(entity, f), KindText);
    // The three UTF-8 bytes of U+5E73 become its two bytes in CP932.
    EXPECT_EQ(f.text, "\x95\xBD");
}

TEST(DxfEntity, ColourGroupsThatNameNoColourAreLeftOutOfForeignEntities) {
    const struct {
        const char* colour;
        int32_t lineWidth;
    } cases[] = {{"256", 1}, {"-7", 1}, {"   7", 7}, {"0", 1}, {"255", 255}};
    // Colours 1 to 255 pass into lineWidth, with or without padding. In DXF, 0 and 256 refer to
    // the block and the layer, and a negative number marks a layer that is off, so these leave the
    // default of 1.
    for (const auto& c : cases) {
        const std::string entity = foreignEntityText(
            "  0\nLINE\n 62\n" + std::string(c.colour) + "\n 10\n1\n", NoConversion);
        Figure f;
        decodeDxfEntity(entity, f);
        EXPECT_EQ(f.lineWidth, c.lineWidth) << c.colour;
        // The code line and its value must be removed together; if one of them stayed, the pairs
        // after it would be misread and x would not be 1 times ten.
        EXPECT_EQ(f.x1, 10) << c.colour;
    }
    // A native drawing keeps its texts byte for byte, whatever they hold.
    std::string native = "  0\nLINE\n62\n 256\n";
    prepareDxfEntity(native);
    EXPECT_EQ(native, "  0\nLINE\n62\n 256\n");
}

// The importer decodes the pairs it has already split; they must read as the text does, odd
// code lines, CRs and a code line without its value included.
TEST(DxfEntity, PairsDecodeAsTheirText) {
    const std::string texts[] = {
        "  0\nLINE\n  8\n0\n 10\n1.5\n 20\n-2\n 11\n30\n 21\n40.25\n 62\n3\n",
        "  0\nCIRCLE\n+10\n5\n-20\n6\n\n7\n1000001\n8\n 10\n1\n 40\n2.5\n",
        "  0\nARC\n 10\n1\n 20\n2\n 40\n3\n 50\n45\n 51\n90\n  0\nLINE\n 10\n9\n",
        "  0\nTEXT\n  1\nAB\rC\n 10\n4\n 40\n2\n 72\n1\n",
        "  0\nLWPOLYLINE\n 10\n1\n 20\n2\n 10\n3\n 20\n4\n 10",
        ellipse("0.5", "2.0"),
        "",
    };
    for (const std::string& text : texts) {
        Figure fromText;
        Figure fromPairs;
        // Both calls fill fresh figures, so the comparison of the whole figures on the next line
        // also covers fields that a text does not set.
        EXPECT_EQ(decodeDxfEntity(DxfValues(text), fromPairs), decodeDxfEntity(text, fromText));
        EXPECT_TRUE(fromPairs == fromText) << text;
    }
}

TEST(DxfEntity, EntitiesWithBackslashesOrHighBytesAreConverted) {
    const struct {
        std::string entity;
        bool changes;
    } cases[] = {{"  0\nLINE\n 10\n1\n", false},          {"  0\nTEXT\n  1\na\\b\n", true},
                 {"  0\nTEXT\n  1\nabcdefg\xE5\n", true}, {"  0\nTEXT\n  1\n\x80\n", true},
                 {"  0\nLINE\n 62\n1\n", true},           {"\xFF", true}};
    for (const auto& c : cases) {
        // The answer says only that a conversion is needed. A colour group is enough for that,
        // even with the valid colour 1, and so is one high byte at the very end of a value.
        EXPECT_EQ(foreignEntityTextChanges(c.entity), c.changes) << c.entity;
    }
}

} // namespace
} // namespace plandrax
