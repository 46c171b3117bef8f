// A drawing driven by a script: one view of a given client size, its window's commands, the
// script's clock and the pointer and keys as the window delivers them.
#pragma once

#include "display/plandrax_view.h"
#include "interaction/keyboard.h"
#include "interaction/pointer_events.h"
#include "interaction/view_input.h"
#include "script/script_args.h"
#include "script/script_canvas.h"
#include "script/script_host.h"
#include "shell/command_router.h"
#include "shell/window_commands.h"

#include <memory>

namespace plandrax {

// The pointer actions of scripts.
enum class PointerAction { Press, Move, Release, Click, DoubleClick, RightClick };

class ScriptSession : public DrawingWindow {
public:
    // The client size that shows a landscape A4 sheet whole at zoom 100 (one sheet unit a
    // pixel), so that sheet points and pixels agree exactly after the start fit.
    static constexpr Extent DefaultClient{2970, 2100};

    ScriptSession(ScriptHost& host, ScriptTranscript& transcript, ScriptCanvas& canvas,
                  std::unique_ptr<CPlandraxDoc> doc);
    ~ScriptSession() override;

    ScriptHost& host;
    ScriptTranscript& transcript;
    ScriptCanvas& canvas;
    CommandRouter router;

    // The drawing; throws ScriptError once it was closed.
    CPlandraxDoc& doc();
    CPlandraxView& view() override;
    Extent client() const override { return client_; }
    void closeCommand() override;
    void titleChanged() override {}
    PointerState& pointerState() override { return pointer_->state; }
    // The pointer's move is told in the transcript and reaches the view as a pointer move.
    void movePointerTo(Point pixel) override;

    // The window appears (its timers start and the clock passes its start fit); at the first
    // statement that is not "window".
    void show();
    // Paints an invalidated view and reports a changed guide text, as the window's event loop
    // does after every event.
    void settle();
    // The client's new size; before the window appears it is the size it appears with.
    void resize(Extent client);
    // Advances the clock by `ms`, firing every timer that falls due, in order.
    void advance(uint32_t ms);

    // Runs a command as the menus do; throws ScriptError when it is greyed.
    void runCommand(int command);
    bool isEnabled(int command) const { return router.update(command).enabled; }
    // The view's pointer state as the last pointer message left it.
    const PointerState& pointerState() const { return pointer_->state; }

    // The client pixel of a script point: the pixel the view maps onto the sheet point (exact
    // while zoom <= 100), or the pixel as written.
    Point pixelOf(const ScriptPoint& point);
    void pointer(PointerAction action, const ScriptPoint& at, Modifiers held);
    void wheel(int32_t delta, const ScriptPoint& at, Modifiers held);
    // Picks an item of the context menu that the last statement opened; throws ScriptError
    // when none is open or the item is not in it or greyed.
    void choose(int command);
    // Any statement but "choose" closes an open context menu.
    void closeMenu() { openMenu_.reset(); }
    // A key: its accelerator's command when it has an enabled one, else the view's key events.
    void key(int32_t key, Modifiers held);
    // A modifier held down or let go, for the following statements.
    void hold(int32_t modifierKey, bool down);

private:
    void registerPlacingCommands();
    // A key while the text entry box has the keyboard.
    void typeKey(int32_t key);
    Modifiers withHeld(Modifiers held) const;
    void deliver(PointerAction action, PointerInput input);
    // What the window does after a pointer message.
    void apply(const PointerOutcome& outcome);

    std::unique_ptr<CPlandraxDoc> doc_;
    std::unique_ptr<CPlandraxView> view_;
    std::unique_ptr<ViewPointer> pointer_;
    std::optional<ContextMenu> openMenu_;
    KeyboardState keys_;
    Extent client_ = DefaultClient;
    bool shown_ = false;
    bool invalid_ = true;
    bool buttonHeld_ = false;
};

} // namespace plandrax
