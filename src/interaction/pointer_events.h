// The pointer messages of a drawing view: press, move and release of the left button, the
// right click, the first inverted drawing of a grabbed selection and scrolling near the edge.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"
#include "interaction/context_menu.h"
#include "interaction/handle_hit.h"
#include "interaction/pointer_state.h"

#include <optional>
#include <string>

namespace plandrax {

// The pointer side of one drawing view.
struct ViewPointer {
    CPlandraxView& view;
    PointerState state;
};

// One pointer message: the client pixel, the Shift and Ctrl bits (held keys and the guide
// window's locks) and whether the left button is held.
struct PointerInput {
    int32_t px = 0;
    int32_t py = 0;
    int modifiers = 0;
    bool leftDown = false;
};

// What the window has to do after a message.
struct PointerOutcome {
    bool repaint = false;              // the whole view, with its side effects
    bool overlay = false;              // only the overlay over the kept picture
    std::optional<std::string> status; // for the first pane of the status bar (UTF-8)
    std::optional<PointerShape> shape;
};

PointerOutcome pressLeft(ViewPointer& pointer, const PointerInput& input);
PointerOutcome movePointer(ViewPointer& pointer, const PointerInput& input);
PointerOutcome releaseLeft(ViewPointer& pointer, const PointerInput& input);

// A right click: the menu to show at the pointer, 316 over a selection (with its greyed
// items) or 350 on empty paper, where the click becomes the placement point.
ContextMenu clickRight(ViewPointer& pointer, const PointerInput& input,
                       const CommandAvailable& available);

// The pointer's part of a timer tick in a client of `client` pixels: timer 1 stops and the
// grabbed selection shows on the overlay; the housekeeping tick scrolls the view by half a
// standard figure while a press is held near the window's edge, and repaints it.
PointerOutcome pointerTick(ViewPointer& pointer, int timerId, Extent client);

// Draws the pointer feedback over the kept picture: the dragged selection without fills and
// marks, the rubber band and the key point cross, all inverting what lies below.
void paintPointerOverlay(const ViewPointer& pointer, Surface& surface);

} // namespace plandrax
