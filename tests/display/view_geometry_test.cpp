// Tests of the view geometry: fitting, zoom steps, wheel, scroll bars, snapping, handle size.
#include "display/view_geometry.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Zoom counts hundredths of a sheet unit per pixel. The sheet needs 297 across and 300 down, so
// 303 leaves a thin border. The client then shows 3030 by 2121 units, and half the surplus on each
// side gives the origin -30, -10.
TEST(ViewGeometry, FitsA4LandscapeIntoThousandBySevenHundred) {
    EXPECT_EQ(fitWholeSheet({2970, 2100}, {1000, 700}), (ViewPlace{303, -30, -10}));
}

TEST(ViewGeometry, FitInATinyClientKeepsAPositiveZoom) {
    // An empty client gives no usable ratio, and 5940 units over 20 pixels would need 29700, so
    // all three end at the ceiling of 10000.
    for (const Extent client : {Extent{0, 0}, Extent{5, 3}, Extent{20, 10000}}) {
        const ViewPlace fitted = fitWholeSheet({5940, 4200}, client);
        EXPECT_EQ(fitted.zoom, 10000);
        EXPECT_GT(visibleHeightOf(100, fitted.zoom), 0);
    }
}

// A section with a margin of a quarter of its size, between the finest zoom and the whole sheet.
TEST(ViewGeometry, FitSectionCentresItWithinTheZoomRange) {
    // The whole-sheet zoom is the coarsest a section may get. With its margins the 200 by 100
    // section spans 300 by 150, which needs zoom 30 across. The client then shows 300 by 210
    // around the centre (600, 550), hence the origin (450, 445).
    const ViewPlace whole = fitWholeSheet({2970, 2100}, {1000, 700});
    const struct {
        Point corner;
        Extent size;
        ViewPlace fitted;
    } cases[] = {
        {{500, 500}, {200, 100}, {30, 450, 445}},
        {{1000, 800}, {60, 40}, {FinestZoom, 980, 785}},
        {{1000, 800}, {0, 0}, {FinestZoom, 950, 765}},
        {{0, 0}, {3000, 2000}, {303, -15, -60}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitSection(c.corner, c.size, {1000, 700}, whole), c.fitted)
            << c.size.width << " x " << c.size.height;
    }
}

TEST(ViewGeometry, MagnificationPercent) {
    // The percentage is 25000 / zoom with the fraction dropped: 303 gives 82.5, shown as 82.
    const std::pair<int32_t, int32_t> cases[] = {{250, 100}, {125, 200}, {100, 250}, {303, 82}};
    for (const auto& [zoom, percent] : cases) {
        EXPECT_EQ(magnificationPercent(zoom), percent) << zoom;
    }
}

TEST(ViewGeometry, ZoomStepsAndTheirLimits) {
    const Extent client{1000, 700};
    EXPECT_EQ(zoomIn({100, 0, 0}, client), (ViewPlace{50, 50, 35}));
    // A step of 50 that would not leave a positive zoom is refused whole, so the origin must stay
    // too.
    for (const int32_t stuck : {10, 5, 11, 50}) {
        EXPECT_EQ(zoomIn({stuck, 7, 8}, client), (ViewPlace{stuck, 7, 8})) << stuck;
    }
    EXPECT_EQ(zoomIn({51, 0, 0}, client).zoom, 1);
    EXPECT_EQ(zoomOut({100, 0, 0}, client), (ViewPlace{150, -50, -35}));
    EXPECT_EQ(zoom100({303, 4, 5}), (ViewPlace{250, 4, 5}));
    EXPECT_EQ(zoom200({303, 4, 5}), (ViewPlace{125, 4, 5}));
}

TEST(ViewGeometry, PixelToSheetAndSnap) {
    const ViewPlace view{303, -30, -10};
    const int32_t h = visibleHeightOf(700, view.zoom);
    EXPECT_EQ(pixelToSheet(view, h, 0, 700), (Point{-30, -10}));
    // Pixel rows count downwards but sheet y upwards: row 0 lies 2121 units above the origin, at
    // -10 + 2121 = 2111.
    EXPECT_EQ(pixelToSheet(view, h, 100, 0), (Point{273, 2111}));
    // The expected values follow from adding half the grid and dividing with truncation towards
    // zero: 30 + 10 = 40 stays 40, while -29 + 10 = -19 becomes 0.
    const std::pair<int32_t, int32_t> snaps[] = {{29, 20}, {30, 40},   {-29, 0},
                                                 {0, 0},   {-30, -20}, {-31, -20}};
    for (const auto& [v, snapped] : snaps) {
        EXPECT_EQ(snap(v, 20), snapped) << v;
    }
}

TEST(ViewGeometry, ScrollBarSteps) {
    const Extent sheet{2970, 2100};
    const ViewPlace view{303, 0, 0};
    EXPECT_EQ(horizontalScroll(view, ScrollCode::LineBack, 0, sheet).view.originX, -151);
    EXPECT_EQ(horizontalScroll(view, ScrollCode::PageForward, 0, sheet).view.originX, 151);
    // Line and page steps are both half the zoom, 303 / 2 = 151. Scrolling back raises originY,
    // because the sheet's y axis points up.
    EXPECT_EQ(verticalScroll(view, ScrollCode::LineBack, 0, 0, sheet).view.originY, 151);
    EXPECT_EQ(verticalScroll(view, ScrollCode::PageForward, 0, 0, sheet).view.originY, -151);
    EXPECT_EQ(horizontalScroll(view, ScrollCode::ThumbTrack, 500, sheet).view.originX, 1485);
    // Thumb positions are thousandths of the sheet. The vertical one is turned over: 1000 - 100 -
    // 300 = 600, and 600 thousandths of 2100 is 1260.
    EXPECT_EQ(verticalScroll(view, ScrollCode::ThumbTrack, 100, 300, sheet).view.originY, 1260);
    for (const ScrollCode quiet : {ScrollCode::ThumbPosition, ScrollCode::EndScroll}) {
        const ScrollResult r = horizontalScroll(view, quiet, 500, sheet);
        EXPECT_FALSE(r.repaint);
        EXPECT_EQ(r.view, view);
    }
}

TEST(ViewGeometry, ScrollBarState) {
    // Vertically, 2121 of 2100 units gives a page of 1010, and the position is 1000 - 1010 + 4 =
    // -6.
    const ScrollBarState bars = scrollBarsOf({303, -30, -10}, {2970, 2100}, {1000, 700});
    EXPECT_EQ(bars, (ScrollBarState{1020, -10, 1010, -6}));
}

TEST(ViewGeometry, WheelZoomKeepsThePointerPlace) {
    const Extent client{1000, 700};
    // The wheel step is a tenth of the zoom. The pointer is on the bottom edge, so originY must
    // not move.
    const ViewPlace out = zoomAtPointer({300, 0, 0}, client, 300, 700, true);
    EXPECT_EQ(out, (ViewPlace{330, -100, 0}));
    const ViewPlace in = zoomAtPointer({300, 0, 0}, client, 300, 700, false);
    EXPECT_EQ(in, (ViewPlace{270, 100, 0}));
    // Small zooms step by 10 and never reach 0.
    EXPECT_EQ(zoomAtPointer({10, 0, 0}, client, 0, 700, false).zoom, 10);
    EXPECT_EQ(zoomAtPointer({11, 0, 0}, client, 0, 700, false).zoom, 1);
}

TEST(ViewGeometry, WheelPans) {
    EXPECT_EQ(panByWheel({300, 0, 0}, true, true), (ViewPlace{300, 300, 0}));
    EXPECT_EQ(panByWheel({300, 0, 0}, true, false), (ViewPlace{300, -300, 0}));
    EXPECT_EQ(panByWheel({300, 0, 0}, false, true), (ViewPlace{300, 0, -300}));
    EXPECT_EQ(panByWheel({300, 0, 0}, false, false), (ViewPlace{300, 0, 300}));
}

TEST(ViewGeometry, HandleHalfByZoom) {
    // Each pair of neighbouring zooms straddles a threshold, which itself already belongs to the
    // larger handle.
    const std::pair<int32_t, int32_t> cases[] = {{49, 2},  {50, 3},  {99, 3},  {100, 4},
                                                 {199, 4}, {200, 5}, {249, 5}, {250, 7},
                                                 {299, 7}, {300, 9}, {349, 9}, {350, 11}};
    for (const auto& [zoom, half] : cases) {
        EXPECT_EQ(handleHalfOf(zoom), half) << zoom;
    }
}

TEST(ViewGeometry, PixelSizeText) {
    EXPECT_EQ(pixelSizeText(303), "ピクセルあたり：0.30mm");
    EXPECT_EQ(pixelSizeText(250), "ピクセルあたり：0.25mm");
}

} // namespace
} // namespace plandrax
