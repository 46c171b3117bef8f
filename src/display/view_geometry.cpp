// Sheet-to-pixel geometry of a drawing view: zoom, scrolling, snapping and handle size.
#include "display/view_geometry.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace plandrax {

// Computes which part of the sheet a window shows and converts between its pixels and sheet units.
// The functions keep no state: each takes a ViewPlace or sizes and returns a new value, which the
// caller has to store. Sheet y grows upward from the bottom-left origin while pixel y grows
// downward, hence the flipped signs in vertical calculations. The whole-sheet fit serves as the
// coarsest limit for fitting a section, and the thumb branches of the scroll handlers invert the
// positions that scrollBarsOf computes. At zoom 200, a pixel 50 to the right lies 100 units from
// the origin.
Point pixelToSheet(const ViewPlace& view, int32_t visibleHeight, int32_t px, int32_t py) {
    return {px * view.zoom / 100 + view.originX,
            view.originY + visibleHeight - py * view.zoom / 100};
}

ViewPlace fitWholeSheet(Extent sheet, Extent client) {
    const int32_t rx = client.width * 100 / sheet.width;
    const int32_t ry = client.height * 100 / sheet.height;
    // Below one pixel per 100 sheet units the sheet cannot fit; keep a usable positive zoom.
    const int32_t r = std::max(1, std::min(rx, ry));
    ViewPlace fitted;
    // Turns pixels per 100 units into units per 100 pixels. A 4200 x 2970 sheet in a 1000 x 700
    // client gives r = 23, zoom 434 and origin (-70, -34), the negative origin being the margin
    // around the sheet.
    fitted.zoom = 10000 / r;
    fitted.originX = (client.width * fitted.zoom / 100 - sheet.width) / -2;
    fitted.originY = (client.height * fitted.zoom / 100 - sheet.height) / -2;
    return fitted;
}

ViewPlace fitSection(Point corner, Extent size, Extent client, const ViewPlace& whole) {
    // Sheet units per 100 pixels, rounded up so that the section with its margins fits.
    auto units = [&whole](int64_t span, int32_t pixels) {
        // Half the span is added as margin, and 64 bits hold the product. A span of 1000 over 400
        // pixels gives 375. A client without pixels takes the whole-sheet zoom, which avoids
        // dividing by zero.
        return pixels > 0 ? (span * 3 / 2 * 100 + pixels - 1) / pixels : int64_t{whole.zoom};
    };
    const int64_t zoom =
        std::max(units(size.width, client.width), units(size.height, client.height));
    ViewPlace fitted;
    // The cap is applied last, so whole.zoom wins even where it is finer than FinestZoom.
    fitted.zoom =
        static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(zoom, FinestZoom), whole.zoom));
    fitted.originX = corner.x + size.width / 2 - client.width * fitted.zoom / 200;
    fitted.originY = corner.y + size.height / 2 - client.height * fitted.zoom / 200;
    return fitted;
}

ViewPlace zoomIn(const ViewPlace& view, Extent client) {
    constexpr int32_t step = 50;
    // Zoom 60 still steps to 10, while 50 is returned unchanged because the step would reach 0.
    if (view.zoom <= FinestZoom || view.zoom - step <= 0) {
        return view;
    }
    return {view.zoom - step, view.originX + client.width / 20, view.originY + client.height / 20};
}

ViewPlace zoomOut(const ViewPlace& view, Extent client) {
    return {view.zoom + 50, view.originX - client.width / 20, view.originY - client.height / 20};
}

ViewPlace zoom100(const ViewPlace& view) {
    // magnificationPercent shows 250 as 100 percent, and the 125 of zoom200 as 200.
    return {250, view.originX, view.originY};
}

ViewPlace zoom200(const ViewPlace& view) {
    return {125, view.originX, view.originY};
}

ViewPlace zoomAtPointer(const ViewPlace& view, Extent client, int32_t px, int32_t py,
                        bool outward) {
    int32_t a = view.zoom / 10;
    int32_t b = 10;
    if (a > 9) {
        // Dividing by b approximates multiplying by a / 100, the shift that holds the sheet point
        // under the pointer. At zoom 200, a is 20 and b is 5, so a pointer at px 300 shifts the
        // origin by 60. The lower bound of 1 prevents a zero divisor once a exceeds 100.
        b = std::max(1, 100 / a);
    } else {
        a = 10;
    }
    ViewPlace next = view;
    if (outward) {
        next.originX -= px / b;
        next.originY -= (client.height - py) / b;
        // Keeps the zoom positive: at zoom 10 the step is also 10, so nothing changes.
        next.zoom += a;
    } else if (a < view.zoom) {
        next.originX += px / b;
        next.originY += (client.height - py) / b;
        next.zoom -= a;
    }
    return next;
}

ViewPlace panByWheel(const ViewPlace& view, bool horizontal, bool negative) {
    ViewPlace next = view;
    const int32_t step = negative ? view.zoom : -view.zoom;
    if (horizontal) {
        next.originX += step;
    } else {
        next.originY -= step;
    }
    return next;
}

ScrollBarState scrollBarsOf(const ViewPlace& view, Extent sheet, Extent client) {
    ScrollBarState bars;
    bars.horizontalPage = client.width * view.zoom * 10 / sheet.width;
    bars.horizontalPosition = view.originX * 1000 / sheet.width;
    bars.verticalPage = client.height * view.zoom * 10 / sheet.height;
    // The bar counts from the top and the origin from the bottom, so the page is subtracted too.
    // On a sheet 3000 high, origin 600 with page 400 gives 400, and verticalScroll turns track 400
    // back into 600.
    bars.verticalPosition = 1000 - view.originY * 1000 / sheet.height - bars.verticalPage;
    return bars;
}

namespace {

// A line or page step: 50 pixels in sheet units, -1 back, +1 forward, 0 for other codes.
int32_t stepDirection(ScrollCode code) {
    switch (code) {
    case ScrollCode::LineBack:
    case ScrollCode::PageBack:
        return -1;
    case ScrollCode::LineForward:
    case ScrollCode::PageForward:
        return 1;
    default:
        return 0;
    }
}

} // namespace

ScrollResult horizontalScroll(const ViewPlace& view, ScrollCode code, int32_t track, Extent sheet) {
    ScrollResult result{view, true};
    if (const int32_t direction = stepDirection(code)) {
        result.view.originX += direction * (view.zoom * 50 / 100);
    } else if (code == ScrollCode::ThumbTrack) {
        result.view.originX = track * sheet.width / 1000;
    } else {
        result.repaint = false;
    }
    return result;
}

ScrollResult verticalScroll(const ViewPlace& view, ScrollCode code, int32_t track, int32_t page,
                            Extent sheet) {
    ScrollResult result{view, true};
    if (const int32_t direction = stepDirection(code)) {
        // Up (back) moves the section up the sheet.
        result.view.originY -= direction * (view.zoom * 50 / 100);
    } else if (code == ScrollCode::ThumbTrack) {
        result.view.originY = (1000 - track - page) * sheet.height / 1000;
    } else {
        result.repaint = false;
    }
    return result;
}

int32_t handleHalfOf(int32_t zoom) {
    struct Step {
        int32_t below;
        int32_t half;
    };
    static constexpr std::array<Step, 6> steps{
        {{50, 2}, {100, 3}, {200, 4}, {250, 5}, {300, 7}, {350, 9}}};
    // The first limit above the zoom decides, so the table must stay ascending; zoom 100 gives 4,
    // and 350 or more falls through to 11.
    for (const Step& step : steps) {
        if (zoom < step.below) {
            return step.half;
        }
    }
    return 11;
}

std::string pixelSizeText(int32_t zoom) {
    char value[32];
    std::snprintf(value, sizeof value, "%1.2fmm", zoom / 1000.0);
    return std::string("ピクセルあたり：") + value;
}

} // namespace plandrax
