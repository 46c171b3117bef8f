// Tests of a dimension's construction points: the dimension line start by direction and
// offset, and the text point.
#include "interaction/dimension_points.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Checks the two points worked out for a dimension: where its dimension line starts and where its
// text goes. Both functions read the figure from the document, so dimension() has to run before
// each call. It stores the figure as the single selection and again as preDrag, where the third
// point is the start as it was when grabbed.
class DimensionPointsTest : public DocumentTest {
protected:
    void dimension(std::array<int32_t, 6> p, std::array<int32_t, 2> startAtGrab) {
        Figure f;
        f.kind = KindDimension;
        f.x1 = p[0], f.y1 = p[1], f.x2 = p[2], f.y2 = p[3], f.x3 = p[4], f.y3 = p[5];
        doc->working.selection[0] = f;
        doc->working.selectionCount = 1;
        doc->working.preDrag = f;
        doc->working.preDrag.x3 = startAtGrab[0];
        doc->working.preDrag.y3 = startAtGrab[1];
    }
};

TEST_F(DimensionPointsTest, LineStart) {
    struct Case {
        const char* name;
        std::array<int32_t, 6> points;
        std::array<int32_t, 2> startAtGrab;
        int32_t offset;
        int axisMode;
        std::optional<Point> start;
    };
    // The cases leave the selection's third point at zero, so the direction comes from
    // startAtGrab. A positive offset goes to the left of the line from the first to the second
    // measured point. For 300, 400 the length is 500 and the left normal -0.8, 0.6, so an offset
    // of 50 gives -40, 30 and -50 the opposite.
    const Case cases[] = {
        {"horizontal keeps its direction", {0, 0, 300, 100}, {0, 50}, 40, 0, Point{0, 40}},
        {"horizontal measured leftwards", {0, 0, -300, 100}, {0, 50}, 40, 0, Point{0, -40}},
        {"vertical keeps its direction", {0, 0, 100, 300}, {50, 0}, 40, 0, Point{-40, 0}},
        {"vertical measured downwards", {0, 0, 100, -300}, {50, 0}, 40, 0, Point{40, 0}},
        {"oblique lies perpendicular", {0, 0, 300, 400}, {10, 10}, 50, 0, Point{-40, 30}},
        {"right of the direction", {0, 0, 300, 400}, {10, 10}, -50, 0, Point{40, -30}},
        {"ctrl always perpendicular", {0, 0, 300, 400}, {0, 50}, 50, 8, Point{-40, 30}},
        {"an oblique offset of 1.5 mm gives no point",
         {0, 0, 300, 400},
         {10, 10},
         15,
         0,
         std::nullopt},
        {"coinciding measured points give no point", {7, 7, 7, 7}, {10, 10}, 50, 8, std::nullopt},
    };
    for (const Case& c : cases) {
        dimension(c.points, c.startAtGrab);
        EXPECT_EQ(dimensionLineStart(*doc, c.offset, c.axisMode), c.start) << c.name;
    }
}

TEST_F(DimensionPointsTest, TextPointLiesBeyondTheMiddle) {
    doc->attributes.dimTextGap = 30;
    dimension({0, 0, 300, 0, 0, 40}, {0, 40});
    // The middle of the dimension line is 150, 40; the gap of 30 lifts y to 70, and x ends 15
    // before the middle.
    EXPECT_EQ(dimensionTextPoint(*doc), (Point{135, 70}));
    dimension({0, 0, 0, 301, -40, 0}, {-40, 0});
    // Half of 301 is 150.5, less 15 is 135.5, and the fraction is dropped. The gap goes outwards,
    // from -40 to -70.
    EXPECT_EQ(dimensionTextPoint(*doc), (Point{-70, 135}));
}

} // namespace
} // namespace plandrax
