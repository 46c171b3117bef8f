// Sheet-to-pixel geometry of a drawing view: zoom, scrolling, snapping and handle size.
#pragma once

#include "platform/point.h"

#include <cstdint>
#include <string>

namespace plandrax {

// The section of the sheet a view shows: `zoom` sheet units per 100 pixels and the sheet
// position at the client's bottom-left pixel.
struct ViewPlace {
    int32_t zoom = 100;
    int32_t originX = 0;
    int32_t originY = 0;

    bool operator==(const ViewPlace&) const = default;
};

// Client areas, in pixels, and sheets, in sheet units.
struct Extent {
    int32_t width = 0;
    int32_t height = 0;
};

// The finest zoom that the zoom commands reach.
constexpr int32_t FinestZoom = 10;

// Height of the shown section in sheet units.
constexpr int32_t visibleHeightOf(int32_t clientHeight, int32_t zoom) {
    return clientHeight * zoom / 100;
}

// A client pixel (y down) as a sheet position.
Point pixelToSheet(const ViewPlace& view, int32_t visibleHeight, int32_t px, int32_t py);

// `v` on the snap grid of `step` (halves toward positive, then truncated toward zero).
constexpr int32_t snap(int32_t v, int32_t step) {
    return saturated(step * ((int64_t(v) + step / 2) / step));
}

// The zoom and origin that centre the whole sheet in the client. A client too small for one
// sheet unit per pixel gets the coarsest zoom that still fits a 100-pixel client.
ViewPlace fitWholeSheet(Extent sheet, Extent client);

// The zoom and origin that centre a section of the sheet (lower-left `corner`, `size` in sheet
// units) in the client with a margin of a quarter of its size on every side, no finer than the
// zoom commands reach and no coarser than `whole`, the fit of the whole sheet.
ViewPlace fitSection(Point corner, Extent size, Extent client, const ViewPlace& whole);

// The zoom commands. zoomIn leaves a zoom that would reach 0 or below unchanged.
ViewPlace zoomIn(const ViewPlace& view, Extent client);
ViewPlace zoomOut(const ViewPlace& view, Extent client);
ViewPlace zoom100(const ViewPlace& view);
ViewPlace zoom200(const ViewPlace& view);

// The wheel with Ctrl: zooms about the pointer (client pixel px, py); `outward` is the wheel
// turned toward the user.
ViewPlace zoomAtPointer(const ViewPlace& view, Extent client, int32_t px, int32_t py, bool outward);
// The wheel without Ctrl pans by one zoom value; `negative` is a negative wheel delta.
ViewPlace panByWheel(const ViewPlace& view, bool horizontal, bool negative);

// Scroll bar state, both ranges 0..1000.
struct ScrollBarState {
    int32_t horizontalPage = 0;
    int32_t horizontalPosition = 0;
    int32_t verticalPage = 0;
    int32_t verticalPosition = 0;

    bool operator==(const ScrollBarState&) const = default;
};
ScrollBarState scrollBarsOf(const ViewPlace& view, Extent sheet, Extent client);

enum class ScrollCode {
    LineBack, // left or up
    LineForward,
    PageBack,
    PageForward,
    ThumbTrack,
    ThumbPosition,
    EndScroll,
};

// The scroll bar handlers: the new place, and whether the view repaints.
struct ScrollResult {
    ViewPlace view;
    bool repaint = false;
};
ScrollResult horizontalScroll(const ViewPlace& view, ScrollCode code, int32_t track, Extent sheet);
ScrollResult verticalScroll(const ViewPlace& view, ScrollCode code, int32_t track, int32_t page,
                            Extent sheet);

// Half the side of a handle square, in sheet units, for a zoom.
int32_t handleHalfOf(int32_t zoom);

// The magnification shown in the status bar, in percent.
constexpr int32_t magnificationPercent(int32_t zoom) {
    return 25000 / zoom;
}

// "ピクセルあたり：0.30mm" (UTF-8): the pixel size the zoom commands report.
std::string pixelSizeText(int32_t zoom);

} // namespace plandrax
