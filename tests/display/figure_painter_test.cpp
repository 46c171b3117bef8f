// Tests of the figure painter on the recording surface: pens, shapes, texts, dimensions.
#include "display/dimension_painter.h"
#include "display/figure_painter.h"
#include "display/painter_geometry.h"
#include "platform/recording_surface.h"
#include "tests/support/figures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace plandrax {
namespace {

// Paints single figures onto a surface that records its draw calls, then compares pens, brushes,
// points and texts with values worked out by hand. Small builders make the figures, painted() runs
// one through paintFigure on a fresh surface, and linesOf() or callsOf() picks out one kind of
// call. Recorded calls are compared by index, so the tests also fix the order of drawing. The
// geometry, dimension and rounding helpers are checked directly as well, and the preview painter
// has its own test.
constexpr double Pi = std::numbers::pi;

// A line of slot 1.
Figure paintedLine(Point a, Point b, int32_t width = 1, int32_t lineType = 1) {
    Figure f = lineFigure(a.x, a.y, b.x, b.y);
    // The warning marker test relies on this slot: it appears when dupSlot names the figure's
    // slot.
    f.slot = 1;
    f.lineWidth = width;
    f.lineType = lineType;
    return f;
}

// Points 1 and 2 are the measured ends, point 3 sets where the dimension line runs and point 4 is
// the middle of the text. The text "#" is replaced by the measured value; other text is shown as
// it is.
Figure dimensionFigure(Point p1, Point p2, Point p3, Point p4, std::string text = "#") {
    Figure f;
    f.kind = KindDimension;
    f.x1 = p1.x, f.y1 = p1.y, f.x2 = p2.x, f.y2 = p2.y;
    f.x3 = p3.x, f.y3 = p3.y, f.x4 = p4.x, f.y4 = p4.y;
    f.text = std::move(text);
    return f;
}

RecordingSurface painted(const Figure& f, const PainterOptions& options = {},
                         bool highlighted = false) {
    RecordingSurface surface;
    paintFigure(surface, f, options, highlighted);
    return surface;
}

// Keeps only the straight lines, as pairs of ends in the order they were drawn; arcs, fills and
// texts are left out.
std::vector<std::pair<Point, Point>> linesOf(const RecordingSurface& s) {
    std::vector<std::pair<Point, Point>> lines;
    for (const DrawCall& c : s.callsOf(DrawOp::Line)) {
        lines.emplace_back(c.points[0], c.points[1]);
    }
    return lines;
}

TEST(FigurePainter, PenWidthWithThinAsMedium) {
    struct Case {
        int32_t width;
        bool thinAsMedium;
        int32_t drawn;
    };
    // Width 1 is drawn as 2 when thinAsMedium is set; widths 3 and 10 are already wider and stay
    // as they are.
    for (const Case c :
         {Case{1, true, 2}, Case{3, true, 3}, Case{1, false, 1}, Case{10, true, 10}}) {
        PainterOptions options;
        options.thinAsMedium = c.thinAsMedium;
        const RecordingSurface s = painted(paintedLine({0, 0}, {100, 0}, c.width), options);
        EXPECT_EQ(s.calls.at(0).pen.width, c.drawn) << c.width;
    }
}

TEST(FigurePainter, PenColours) {
    PainterOptions options;
    options.selectionColour = 0x00FF0000; // blue as 0x00BBGGRR
    Figure f = paintedLine({0, 0}, {100, 0});
    EXPECT_EQ(painted(f, options).calls[0].pen.colour, Black);
    // The steps build on each other: reference mode greys an ordinary line, a reference line is
    // red in that mode, and the highlight's selection colour overrides both.
    options.refMode = 1;
    EXPECT_EQ(painted(f, options).calls[0].pen.colour, (Rgb{200, 200, 200}));
    f.refLine = 1;
    EXPECT_EQ(painted(f, options).calls[0].pen.colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(painted(f, options, true).calls[0].pen.colour, (Rgb{0, 0, 255}));
}

TEST(FigurePainter, DashPatternsInSheetUnits) {
    struct Case {
        int32_t lineType;
        std::array<int32_t, 6> dashes;
        int32_t count;
    };
    // The count says how many of the six entries are in use; type 4 uses four and leaves the last
    // two at zero.
    const Case cases[] = {{2, {15, 5, 15, 5, 15, 5}, 6},
                          {3, {4, 10, 4, 10, 4, 10}, 6},
                          {4, {30, 8, 8, 8, 0, 0}, 4},
                          {5, {30, 8, 8, 8, 8, 8}, 6}};
    PainterOptions options;
    options.selectionColour = 0x0000FF; // red
    for (const Case& c : cases) {
        // Painted highlighted, to show that the selection changes the pen's colour but keeps the
        // dash pattern.
        const RecordingSurface s =
            painted(paintedLine({0, 0}, {100, 0}, 1, c.lineType), options, true);
        const Pen& pen = s.calls.at(0).pen;
        EXPECT_EQ(pen.style, PenStyle::User);
        EXPECT_EQ(pen.dashes, c.dashes);
        EXPECT_EQ(pen.dashCount, c.count);
        EXPECT_EQ(pen.colour, (Rgb{255, 0, 0}));
    }
    // Type 1 is the solid line; 0 and 6 lie just outside the types 1 to 5 and fall back to solid.
    for (const int32_t solid : {1, 0, 6}) {
        EXPECT_EQ(painted(paintedLine({0, 0}, {100, 0}, 1, solid)).calls[0].pen.style,
                  PenStyle::Solid);
    }
}

TEST(ArrowBarbs, HeadShape) {
    // The first point is the tail and the second the tip. At size 100 the barbs end 20 behind the
    // tip and 6 to either side, so a tip at (100, 0) gives (80, 6) and (80, -6).
    EXPECT_EQ(arrowBarbs({0, 0}, {100, 0}, 100), (std::pair<Point, Point>{{80, 6}, {80, -6}}));
    // The pair's order is not tied to one side of the shaft: turning the first case a quarter
    // counter-clockwise would put (-6, 80) first, but (6, 80) is expected.
    EXPECT_EQ(arrowBarbs({0, 0}, {0, 100}, 100), (std::pair<Point, Point>{{6, 80}, {-6, 80}}));
    EXPECT_EQ(arrowBarbs({0, 0}, {100, 0}, 50), (std::pair<Point, Point>{{90, 3}, {90, -3}}));
    // With no direction to follow, both barbs fall on the tip.
    EXPECT_EQ(arrowBarbs({5, 5}, {5, 5}, 100), (std::pair<Point, Point>{{5, 5}, {5, 5}}));
}

TEST(FigurePainter, LineArrowHeads) {
    Figure f = paintedLine({0, 0}, {100, 0});
    f.flags = 3;
    const auto lines = linesOf(painted(f));
    // One shaft and two barbs for each head. The head at the second point is drawn before the one
    // at the first, and each barb line starts at its tip.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], (std::pair<Point, Point>{{100, 0}, {80, 6}}));
    EXPECT_EQ(lines[2], (std::pair<Point, Point>{{100, 0}, {80, -6}}));
    EXPECT_EQ(lines[3], (std::pair<Point, Point>{{0, 0}, {20, 6}}));
    EXPECT_EQ(lines[4], (std::pair<Point, Point>{{0, 0}, {20, -6}}));
}

TEST(FigurePainter, ZeroLengthShaftDrawsNoHead) {
    Figure f = paintedLine({50, 50}, {50, 50});
    f.flags = 3;
    // The shaft itself is still drawn, as one line from the point to itself.
    EXPECT_EQ(linesOf(painted(f)).size(), 1u);
}

TEST(EllipseParamAngle, Cases) {
    // Turns the angle seen from the centre into the ellipse's parameter, whose tangent is rx / ry
    // times as large. On a circle nothing changes; with radii 200 and 100, the tangent 1 of 45
    // degrees becomes 2.
    EXPECT_NEAR(ellipseParamAngle(Pi / 4, 100, 100), Pi / 4, 1e-12);
    EXPECT_NEAR(ellipseParamAngle(Pi / 4, 200, 100), std::atan(2.0), 1e-12);
    // The result stays in the quadrant of the given angle and is brought into one turn from 0, so
    // -45 degrees gives 2 pi - atan 2.
    EXPECT_NEAR(ellipseParamAngle(3 * Pi / 4, 200, 100), Pi - std::atan(2.0), 1e-12);
    EXPECT_NEAR(ellipseParamAngle(-Pi / 4, 200, 100), 2 * Pi - std::atan(2.0), 1e-12);
    // The tangent has no finite value at the quarter turns, so these must come back unchanged,
    // with whole turns removed.
    EXPECT_DOUBLE_EQ(ellipseParamAngle(Pi / 2, 200, 100), Pi / 2);
    EXPECT_DOUBLE_EQ(ellipseParamAngle(3 * Pi / 2 + 2 * Pi, 200, 100), 3 * Pi / 2);
    EXPECT_NEAR(ellipseParamAngle(Pi, 200, 100), Pi, 1e-6);
}

TEST(OffsetVector, Cases) {
    // Coincident points have no direction, and the offset then goes along positive x.
    EXPECT_EQ(offsetVector({0, 0}, {0, 0}, 10), (Point{10, 0}));
    // The difference (-30, 40) is 50 long, so length 10 takes a fifth of it: (-6, 8).
    EXPECT_EQ(offsetVector({0, 0}, {-30, 40}, 10), (Point{-6, 8}));
    EXPECT_EQ(offsetVector({0, 0}, {300, 0}, 50), (Point{50, 0}));
    EXPECT_EQ(offsetVector({10, 10}, {10, -100}, 50), (Point{0, -50}));
}

TEST(FigurePainter, ArcHeadsLieOnTheEllipseAlongItsTangent) {
    Figure f;
    f.kind = KindArc;
    f.x1 = 1000, f.y1 = 1000, f.x2 = 1200, f.y2 = 1100; // rx 200, ry 100
    f.angle1 = Pi / 4;
    f.angle2 = Pi;
    f.flags = 3;
    const RecordingSurface s = painted(f);
    const auto arcs = s.callsOf(DrawOp::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // The first two points are the ellipse's box. The others only give the directions of the ends,
    // 10000 from the centre: 1000 + round(10000 cos 45°) = 8071, and 1000 - 10000 = -9000 at pi.
    EXPECT_EQ(arcs[0].points,
              (std::vector<Point>{{800, 900}, {1200, 1100}, {8071, 8071}, {-9000, 1000}}));
    const auto lines = linesOf(s);
    // Two barbs for each end; the arc itself is not a line call.
    ASSERT_EQ(lines.size(), 4u);
    // Start: w = atan 2, point (1000 + round(200 cos w), 1000 + round(100 sin w)).
    const double w = std::atan(2.0);
    const Point start{1000 + int32_t(std::lround(200 * std::cos(w))),
                      1000 + int32_t(std::lround(100 * std::sin(w)))};
    EXPECT_EQ(start, (Point{1089, 1089}));
    EXPECT_EQ(lines[0].first, start);
    // The tail lies on the tangent at half the radii: from (1089, 1089) it moves by (-89, 22) to
    // (1000, 1111), so the head points back out of the arc.
    const Point tail{start.x + int32_t(std::lround(100 * std::cos(w + Pi / 2))),
                     start.y + int32_t(std::lround(50 * std::sin(w + Pi / 2)))};
    EXPECT_EQ(lines[0].second, arrowBarbs(tail, start, 100).first);
    // End at pi: the leftmost point, the tangent pointing down.
    EXPECT_EQ(lines[2].first, (Point{800, 1000}));
    // Half of ry is 50, so the tail is 50 above the tip.
    EXPECT_EQ(lines[2].second, arrowBarbs({800, 1050}, {800, 1000}, 100).first);
}

TEST(FigurePainter, HatchFills) {
    Figure circle;
    circle.kind = KindCircle;
    circle.x1 = 500, circle.y1 = 500, circle.size = 100;
    struct Case {
        int32_t code;
        bool fills;
        Brush brush;
    };
    // Codes 0 and 1 leave the circle unfilled. In the others the high byte picks both brush style
    // and colour: 0x13 and 0x14 differ only in direction, while 0x06 and 0x98 share one brush.
    const Case cases[] = {
        {0, false, {}},
        {1, false, {}},
        {0x5701, true, {BrushStyle::Solid, Black}},
        {0x1301, true, {BrushStyle::ForwardDiagonal, {112, 173, 71}}},
        {0x1401, true, {BrushStyle::BackwardDiagonal, {112, 173, 71}}},
        {0x4101, true, {BrushStyle::Horizontal, {165, 165, 165}}},
        {0x2201, true, {BrushStyle::Vertical, {91, 155, 213}}},
        {0x3501, true, {BrushStyle::Cross, {255, 192, 0}}},
        {0x0601, true, {BrushStyle::DiagonalCross, {237, 125, 49}}},
        {0x9801, true, {BrushStyle::DiagonalCross, {237, 125, 49}}},
    };
    for (const Case& c : cases) {
        circle.pattern = c.code;
        const auto fills = painted(circle).callsOf(DrawOp::FillEllipse);
        // Stops the test before fills[0] would be read from an empty list.
        ASSERT_EQ(fills.size(), c.fills ? 1u : 0u) << c.code;
        if (c.fills) {
            EXPECT_EQ(fills[0].brush, c.brush) << c.code;
            // The size is the radius: centre 500 and size 100 give a box from 400 to 600.
            EXPECT_EQ(fills[0].points, (std::vector<Point>{{400, 400}, {600, 600}}));
        }
    }
}

TEST(FigurePainter, PaleHatchWhileEditingReferenceLines) {
    Figure box;
    box.kind = KindLwPolyline;
    // Only the coordinates that differ from a new figure's defaults are set; they make a square
    // with sides of 100.
    box.x2 = 100, box.x3 = 100, box.y3 = 100, box.y4 = 100;
    PainterOptions options;
    options.refMode = 1;
    box.pattern = 0x5701;
    // In reference mode the black fill takes the same grey as an ordinary line's pen, while a
    // coloured hatch turns to a paler shade of its own.
    EXPECT_EQ(painted(box, options).callsOf(DrawOp::FillPolygon).at(0).brush,
              (Brush{BrushStyle::Solid, {200, 200, 200}}));
    box.pattern = 0x1301;
    EXPECT_EQ(painted(box, options).callsOf(DrawOp::FillPolygon).at(0).brush.colour,
              (Rgb{198, 222, 178}));
    // Reference lines are what is being edited, so their hatch keeps its full colour.
    box.refLine = 1;
    EXPECT_EQ(painted(box, options).callsOf(DrawOp::FillPolygon).at(0).brush.colour,
              (Rgb{112, 173, 71}));
    // A draft paint leaves the fill out, even for this reference line.
    options.draftPaint = true;
    EXPECT_TRUE(painted(box, options).callsOf(DrawOp::FillPolygon).empty());
}

Figure textFigure(std::string text, int32_t height, int32_t ratio, int32_t spacing,
                  double alignment, double rotation) {
    Figure f;
    f.kind = KindText;
    f.x1 = 1000, f.y1 = 1000;
    f.text = std::move(text);
    f.size = height;
    // Text reuses fields that mean something else in lines: lineType holds the width ratio, flags
    // the letter spacing, angle2 the alignment (0 start, 1 middle, 2 end) and pattern the number
    // of the font.
    f.lineType = ratio;
    f.flags = spacing;
    f.angle2 = alignment;
    f.angle1 = rotation;
    f.pattern = 1;
    return f;
}

TEST(FigurePainter, TextReferencePointsAndAdvances) {
    struct Case {
        Figure f;
        Point reference;
        int32_t advance;
        int32_t escapement;
    };
    // Height 32 and ratio 9 give an advance of 32 * 9 / 20 = 14, cut down from 14.4, so "abc" is
    // 42 wide. Centring moves the start back by 21 to 979, end alignment by 42 to 958. The
    // reference point lies half the height, 16, off the figure's point. Spacing 150 widens the
    // advance to 21, and 0 leaves it alone. Turned by 90 degrees, both shifts turn too: half the
    // height goes to x, half the width to y.
    const Case cases[] = {
        {textFigure("abc", 32, 9, 0, 1, 0), {979, 1016}, 14, 3600},
        {textFigure("abc", 32, 9, 0, 0, 0), {1000, 1016}, 14, 3600},
        {textFigure("abc", 32, 9, 0, 2, 0), {958, 1016}, 14, 3600},
        {textFigure("abc", 32, 9, 150, 0, 0), {1000, 1016}, 21, 3600},
        {textFigure("ab", 30, 10, 0, 0, Pi / 2), {985, 1000}, 15, 2700},
        {textFigure("ab", 30, 10, 0, 1, Pi / 2), {985, 985}, 15, 2700},
        {textFigure("\x88\xa4", 20, 10, 0, 1, 0), {990, 1010}, 10, 3600},
    };
    for (const Case& c : cases) {
        const auto texts = painted(c.f).callsOf(DrawOp::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].points[0], c.reference) << c.f.text << " " << c.f.angle2;
        // One advance for each byte, not each character: the two-byte text gets two advances of 10
        // and is centred as 20 wide.
        EXPECT_EQ(texts[0].advances, std::vector<int32_t>(c.f.text.size(), c.advance));
        // The escapement is 3600 less the rotation in tenths of a degree, so no rotation gives
        // 3600 and 90 degrees gives 2700.
        EXPECT_EQ(texts[0].style.escapement, c.escapement);
        EXPECT_EQ(texts[0].style.height, c.f.size);
        EXPECT_EQ(texts[0].style.averageWidth, c.f.size * c.f.lineType / 20);
        EXPECT_FALSE(texts[0].style.opaque);
    }
}

TEST(FigurePainter, TextFaceAndColour) {
    PainterOptions options;
    options.fontFaces[2] = "IPAGothic";
    Figure f = textFigure("a", 20, 10, 0, 0, 0);
    // The pattern is the index into fontFaces.
    f.pattern = 2;
    EXPECT_EQ(painted(f, options).calls.at(0).style.face, "IPAGothic");
    // The options give no face for these numbers, so the default one is used.
    for (const int32_t unset : {0, 3, 21}) {
        f.pattern = unset;
        EXPECT_EQ(painted(f, options).calls.at(0).style.face, DefaultFontFace);
    }
    options.xorDrawing = true;
    // XOR with white inverts what lies beneath, so text takes white here even when highlighted.
    EXPECT_EQ(painted(f, options, true).calls.at(0).style.colour, White);
}

TEST(DimensionPainter, HorizontalWithArrowsInside) {
    const Figure f = dimensionFigure({0, 0}, {500, 0}, {0, 200}, {250, 220});
    const RecordingSurface s = painted(f);
    const auto lines = linesOf(s);
    // Two extension lines, two barbs for each head and the dimension line, in this order.
    // Extension lines start 10 away from the measured point and end 10 past the dimension line.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], (std::pair<Point, Point>{{0, 10}, {0, 210}}));
    EXPECT_EQ(lines[1], (std::pair<Point, Point>{{500, 10}, {500, 210}}));
    // Head at S (tail F), head at F (tail S), then the line.
    EXPECT_EQ(lines[2], (std::pair<Point, Point>{{0, 200}, {20, 206}}));
    EXPECT_EQ(lines[4], (std::pair<Point, Point>{{500, 200}, {480, 206}}));
    EXPECT_EQ(lines[6], (std::pair<Point, Point>{{0, 200}, {500, 200}}));
    const auto texts = s.callsOf(DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    // Ten sheet units make one unit of the value, so 500 shows as 50, with a space at either side.
    EXPECT_EQ(texts[0].text, " 50 ");
    // Four characters of 10 are 40 wide, so the text starts 20 left of its middle at 250; y is
    // raised by half the height, from 220 to 230.
    EXPECT_EQ(texts[0].points[0], (Point{230, 230}));
    EXPECT_EQ(texts[0].advances, std::vector<int32_t>(4, 10));
    EXPECT_TRUE(texts[0].style.opaque);
    EXPECT_EQ(texts[0].style.height, 20);
    EXPECT_EQ(texts[0].style.averageWidth, 10);
    EXPECT_EQ(texts[0].style.escapement, 3600);
    PainterOptions scaled;
    scaled.scaleDenominator = 100;
    EXPECT_EQ(painted(f, scaled).callsOf(DrawOp::Text).at(0).text, " 5000 ");
}

TEST(DimensionPainter, ShortDimensionHasArrowsOutside) {
    const auto lines = linesOf(painted(dimensionFigure({0, 0}, {50, 0}, {0, 200}, {25, 220})));
    ASSERT_EQ(lines.size(), 7u);
    // Both heads point inward from outside: their barbs lie beyond the ends.
    EXPECT_EQ(lines[2], (std::pair<Point, Point>{{50, 200}, {70, 206}}));
    EXPECT_EQ(lines[4], (std::pair<Point, Point>{{0, 200}, {-20, 206}}));
    // The line runs 50 past both ends to carry the heads.
    EXPECT_EQ(lines[6], (std::pair<Point, Point>{{-50, 200}, {100, 200}}));
}

TEST(DimensionPainter, VerticalAndAlignedGeometry) {
    const DimensionLines v = dimensionLinesOf(dimensionFigure({0, 0}, {0, 300}, {-100, 0}, {}));
    EXPECT_EQ(v.start, (Point{-100, 0}));
    EXPECT_EQ(v.end, (Point{-100, 300}));
    EXPECT_EQ(v.extension1From, (Point{-10, 0}));
    EXPECT_EQ(v.extension1To, (Point{-110, 0}));
    // A slanted case in round numbers: the offset (-80, 60) is 100 long and at right angles to
    // (300, 400). The 10 unit gap is therefore (-8, 6), and the same step beyond the line gives
    // (-88, 66).
    const DimensionLines a = dimensionLinesOf(dimensionFigure({0, 0}, {300, 400}, {-80, 60}, {}));
    EXPECT_EQ(a.start, (Point{-80, 60}));
    EXPECT_EQ(a.end, (Point{220, 460}));
    EXPECT_EQ(a.extension1From, (Point{-8, 6}));
    EXPECT_EQ(a.extension1To, (Point{-88, 66}));
    EXPECT_EQ(a.extension2From, (Point{292, 406}));
    EXPECT_EQ(a.extension2To, (Point{212, 466}));
}

TEST(DimensionPainter, ValueTexts) {
    struct Case {
        Point p2;
        int32_t scale;
        std::string text;
        std::string shown;
    };
    // The length is divided by ten, multiplied by the scale and shown with at most one decimal:
    // (120, 35) is 125 long and gives 12.5, (1, 1) gives 0.1 from 0.14. The last value is what
    // 30000000000 becomes in single precision, where neighbouring numbers are 2048 apart.
    const Case cases[] = {
        {{120, 35}, 1, "#", " 12.5 "}, {{300, 0}, 1, "#", " 30 "},
        {{300, 0}, 50, "#", " 1500 "}, {{123, 0}, 1, "#", " 12.3 "},
        {{300, 0}, 1, "R5", "R5"},     {{1, 1}, 1, "#", " 0.1 "},
        {{7, 24}, 1, "#", " 2.5 "},    {{300000000, 0}, 1000, "#", " 30000001024 "},
    };
    for (const Case& c : cases) {
        const Figure f = dimensionFigure({0, 0}, c.p2, {-50, 100}, {}, c.text);
        EXPECT_EQ(dimensionValueText(f, dimensionLinesOf(f), c.scale), c.shown);
    }
}

TEST(DimensionPainter, DotEnds) {
    PainterOptions options;
    options.dimEndDots = 1;
    const RecordingSurface s = painted(dimensionFigure({0, 0}, {500, 0}, {0, 200}, {}), options);
    const auto dots = s.callsOf(DrawOp::FillEllipse);
    ASSERT_EQ(dots.size(), 2u);
    // Each dot reaches 5 to every side of an end of the dimension line, here (0, 200).
    EXPECT_EQ(dots[0].points, (std::vector<Point>{{-5, 195}, {5, 205}}));
    EXPECT_EQ(dots[1].brush, (Brush{BrushStyle::Solid, Black}));
    // The dots replace the four barbs, which leaves two extension lines and the dimension line.
    EXPECT_EQ(linesOf(s).size(), 3u);
}

TEST(FigurePainter, WarningMarker) {
    PainterOptions options;
    options.dupSlot = 1;
    Figure f = paintedLine({100, 100}, {200, 100});
    RecordingSurface s = painted(f, options);
    const auto triangle = s.callsOf(DrawOp::FillPolygon);
    ASSERT_EQ(triangle.size(), 1u);
    // An equilateral triangle with sides of 50: its top is 25 along and round(43.3) = 43 up.
    EXPECT_EQ(triangle[0].points, (std::vector<Point>{{150, 150}, {200, 150}, {175, 193}}));
    EXPECT_EQ(triangle[0].brush.colour, (Rgb{255, 255, 0}));
    const auto text = s.callsOf(DrawOp::Text).at(0);
    EXPECT_EQ(text.points[0], (Point{140, 148}));
    EXPECT_EQ(text.style.colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(text.text, "\x8f\x64\x95\xa1\x82\xa0\x82\xe8 F10\x82\xf0\x89\x9f\x82\xb5\x82\xc4");
    // The marker is left out while dragging, although dupSlot still matches.
    options.dragging = true;
    EXPECT_TRUE(painted(f, options).callsOf(DrawOp::FillPolygon).empty());
}

TEST(PreviewPainter, Differences) {
    Figure dashed = paintedLine({0, 0}, {100, 0}, 10, 4);
    RecordingSurface s;
    paintPreviewFigure(s, dashed, 50);
    // The preview ignores the width of 10 and uses a ready-made dash style in place of the user
    // pattern with its sheet lengths.
    EXPECT_EQ(s.calls.at(0).pen, (Pen{Black, 1, PenStyle::DashDot}));

    Figure box;
    box.kind = KindLwPolyline;
    box.pattern = 0x5701;
    RecordingSurface boxSurface;
    paintPreviewFigure(boxSurface, box, 100);
    EXPECT_TRUE(boxSurface.callsOf(DrawOp::FillPolygon).empty());

    RecordingSurface small;
    // A text only 3 high and a dimension leave no draw call at all, so one surface serves for
    // both.
    paintPreviewFigure(small, textFigure("a", 3, 10, 0, 0, 0), 100);
    paintPreviewFigure(small, dimensionFigure({0, 0}, {500, 0}, {0, 200}, {}), 100);
    EXPECT_TRUE(small.calls.empty());

    RecordingSurface text;
    paintPreviewFigure(text, textFigure("a", 30, 10, 0, 0, Pi / 2), 100);
    EXPECT_EQ(text.calls.at(0).style.escapement, 2700);
    EXPECT_EQ(text.calls.at(0).style.face, DefaultFontFace);

    Figure circle;
    circle.kind = KindCircle;
    circle.size = 50;
    circle.pattern = 0x1301;
    RecordingSurface inverted;
    // The mode must be set before painting, since the painter leaves out the hatch when it finds
    // the surface inverting.
    inverted.setMixMode(MixMode::Invert);
    paintPreviewFigure(inverted, circle, 100);
    EXPECT_TRUE(inverted.callsOf(DrawOp::FillEllipse).empty());
}

// The inline rounding decides every half and near-half exactly as std::lround does.
TEST(RoundHalfAway, MatchesLround) {
    // The largest double below one half. Adding 0.5 to it rounds up to 1.0, so the usual floor(v +
    // 0.5) would give 1 where lround gives 0.
    const double near = std::nextafter(0.5, 0.0);
    // 0x1p52 - 0.5 is the largest double that still has a fraction; from 0x1p52 on, every double
    // is whole.
    const double values[] = {
        0.0,    -0.0,  0.5,    -0.5,         near,          -near,        1.5,
        -1.5,   2.5,   -2.5,   5939.5,       -5939.49999,   0x1p52 - 0.5, -(0x1p52 - 0.5),
        0x1p52, 1e300, -1e300, 2147483647.5, -2147483648.5, 123456.75};
    for (const double v : values) {
        EXPECT_EQ(roundHalfAway(v), int32_t(std::lround(v))) << v;
    }
}

} // namespace
} // namespace plandrax
