// Tests of the line crossings and the angle span walk.
#include "display/line_geometry.h"
#include "tests/support/figures.h"

#include <gtest/gtest.h>
#include <numbers>

namespace plandrax {
namespace {

// Checks where two infinite lines cross and whether an angle lies in a span, using tables of
// worked cases. The crossing is tested with bare points and with line figures, each with vertical
// and horizontal lines in either place, since a slope cannot describe a vertical line. Lines that
// do not meet give a far marker point instead of an error, so callers have to test for it.
constexpr double Pi = std::numbers::pi;

TEST(LineIntersection, Cases) {
    struct Case {
        Point a, b, c, d, expected;
    };
    // In the last case y = x / 3 meets y = 1 - x / 3 at (1.5, 0.5), which becomes (2, 1).
    const Case cases[] = {
        {{0, 0}, {0, 100}, {50, 0}, {50, 100}, {9999, 9999}}, // both vertical
        {{0, 0}, {100, 0}, {0, 50}, {100, 50}, {9999, 9999}}, // both horizontal
        {{10, 0}, {10, 100}, {0, 0}, {100, 100}, {10, 10}},   // first vertical
        {{0, 0}, {100, 100}, {30, 0}, {30, 100}, {30, 30}},   // second vertical
        {{0, 40}, {100, 40}, {0, 0}, {100, 200}, {20, 40}},   // first horizontal
        {{0, 0}, {100, 200}, {0, 40}, {100, 40}, {20, 40}},   // second horizontal
        {{0, 0}, {100, 100}, {0, 100}, {100, 0}, {50, 50}},   // oblique
        {{0, 0}, {3, 1}, {0, 1}, {3, 0}, {2, 1}},             // rounds 1.5 and 0.5 away
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineIntersection(c.a, c.b, c.c, c.d), c.expected)
            << c.a.x << "," << c.a.y << " " << c.c.x << "," << c.c.y;
    }
}

TEST(LineIntersection, ParallelObliqueLinesMeetFarAway) {
    const Point p = lineIntersection({0, 0}, {100, 100}, {0, 10}, {100, 110});
    EXPECT_EQ(p.x, NoCrossing);
}

TEST(IntersectLines, Cases) {
    EXPECT_EQ(intersectLines(lineFigure(0, 0, 100, 100), lineFigure(0, 100, 100, 0)),
              (Point{50, 50}));
    EXPECT_EQ(intersectLines(lineFigure(30, 0, 30, 100), lineFigure(0, 0, 100, 50)),
              (Point{30, 15}));
    EXPECT_EQ(intersectLines(lineFigure(0, 0, 100, 50), lineFigure(30, 0, 30, 100)),
              (Point{30, 15}));
    EXPECT_EQ(intersectLines(lineFigure(0, 20, 100, 20), lineFigure(0, 0, 100, 100)),
              (Point{20, 20}));
    EXPECT_EQ(intersectLines(lineFigure(0, 0, 100, 100), lineFigure(0, 20, 100, 20)),
              (Point{20, 20}));
}

TEST(IntersectLines, ParallelLinesGiveAFarPoint) {
    const Figure pairs[][2] = {
        {lineFigure(0, 0, 100, 100), lineFigure(0, 10, 100, 110)},
        {lineFigure(0, 0, 0, 100), lineFigure(10, 0, 10, 100)},
        {lineFigure(0, 0, 100, 0), lineFigure(0, 10, 100, 10)},
    };
    for (const auto& pair : pairs) {
        const Point p = intersectLines(pair[0], pair[1]);
        // Either coordinate may carry the marker, so testing x alone would not be enough here.
        EXPECT_TRUE(p.x == NoCrossing || p.y == NoCrossing);
    }
}

TEST(AngleInSpan, Cases) {
    struct Case {
        double theta, a1, a2;
        bool expected;
    };
    // The span runs from a1 towards growing angles and may pass 0: 3 pi / 2 to pi / 2 holds 0 but
    // not pi. An end of -3 pi acts as pi, so 3 pi / 4 is inside. Ends 20 and 21 reduce to about
    // 1.15 and 2.15, which leaves 1.0 outside.
    const Case cases[] = {
        {0, 3 * Pi / 2, Pi / 2, true},
        {Pi, 3 * Pi / 2, Pi / 2, false},
        {Pi / 4, 0, Pi / 2, true},
        {Pi / 2, 0, Pi / 2, true}, // ends belong to the span
        {0, 0, Pi / 2, true},
        {-0.1, 0, Pi / 2, false},
        {2.0, 1.0, 1.0, true},               // equal ends: full turn
        {3 * Pi / 2, 0, 2 * Pi, true},       // 2 pi reduces to 0: full turn
        {4.0, 0, Pi, false},                 // theta is not reduced
        {3 * Pi / 4, Pi / 2, -3 * Pi, true}, // ends below -pi are normalised
        {-Pi / 2, Pi / 2, -3 * Pi, false},
        {1.0, 20.0, 21.0, false}, // far ends still finish the walk
    };
    for (const Case& c : cases) {
        EXPECT_EQ(angleInSpan(c.theta, c.a1, c.a2), c.expected)
            << c.theta << " in " << c.a1 << ".." << c.a2;
    }
}

} // namespace
} // namespace plandrax
