// The view's zoom, wheel and scroll-bar commands: each moves the shown section and repaints.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"

#include <optional>
#include <string>

namespace plandrax {

enum class ZoomCommand { WholeSheet, In, Out, Percent100, Percent200 };

// Runs a zoom command in a client of `client` pixels and repaints. Returns the pixel size
// text for the message pane when the command shows one.
std::optional<std::string> runZoomCommand(CPlandraxView& view, ZoomCommand command, Extent client);

// One wheel notch: `negative` is a wheel turned toward the user, (px, py) the pointer in
// client pixels. Ctrl zooms about the pointer (and returns the pixel size text), otherwise
// the wheel pans, horizontally with Shift.
struct WheelTurn {
    bool negative = false;
    bool ctrl = false;
    bool shift = false;
    int32_t px = 0;
    int32_t py = 0;
};
std::optional<std::string> turnWheel(CPlandraxView& view, const WheelTurn& turn, Extent client);

// A scroll bar notification; `track` is the thumb position (0..1000) for ThumbTrack. The
// placement offset is reset whatever the code; true when the view repainted.
bool scrollView(CPlandraxView& view, bool horizontal, ScrollCode code, int32_t track,
                Extent client);

} // namespace plandrax
