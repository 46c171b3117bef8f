// The commands of the active drawing window (zoom, confirm, delete, group, undo and redo, the
// adjust modes, arrow heads and corners, the transformations and the pivot tools, the parts
// browser, save, DXF export, close), registered the same way by the main window and by command
// scripts.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"
#include "interaction/pointer_state.h"
#include "shell/command_router.h"

#include <functional>

namespace plandrax {

// A drawing shown in a window with one view.
class DrawingWindow {
public:
    virtual ~DrawingWindow() = default;

    virtual CPlandraxView& view() = 0;
    // The view's client area in pixels.
    virtual Extent client() const = 0;
    // The close command: asks to save a modified drawing, then closes it.
    virtual void closeCommand() = 0;
    // The drawing's title may have changed (a save under a new name).
    virtual void titleChanged() = 0;
    // The view's pointer state as the last pointer message left it.
    virtual PointerState& pointerState() = 0;
    // Moves the mouse pointer to a client pixel of the view.
    virtual void movePointerTo(Point pixel) = 0;
};

// Registers the commands that act on `active()` (nothing happens while it gives nullptr).
void registerWindowCommands(CommandRouter& router, std::function<DrawingWindow*()> active);

} // namespace plandrax
