// A drawing driven by a script.
#include "script/script_session.h"

#include "interaction/commit_selection.h"
#include "interaction/keyboard.h"
#include "interaction/modifier_keys.h"
#include "interaction/placing.h"
#include "interaction/text_entry.h"
#include "interaction/view_events.h"
#include "res/accelerators.h"
#include "res/command_table.h"
#include "shell/attribute_handlers.h"
#include "shell/drawing_commands.h"

namespace plandrax {
namespace {

// The view's timers in a script run.
constexpr int ScriptViewId = 1;
// The start fit falls due this long after the window appears.
constexpr uint32_t StartFitMs = 200;

// The pixel offset p with p * zoom / 100 == d when there is one (always while zoom <= 100),
// else the one just short of it.
int32_t pixelOffset(int32_t d, int32_t zoom) {
    // The product is taken in 64 bits so that a large offset does not overflow. For d = 7 at zoom
    // 150, p is 4, which maps back to 6; the next try, 5, maps to 7 and is returned. The try at p
    // - 1 does the same for negative offsets, as division rounds toward zero. For d = 5 at zoom
    // 300 no pixel fits and 1 is returned.
    const int32_t p = int32_t(int64_t(d) * 100 / zoom);
    for (int32_t c : {p, p + 1, p - 1}) {
        if (int64_t(c) * zoom / 100 == d) {
            return c;
        }
    }
    return p;
}

// Alt has no bit here, so pointer input does not carry it.
int modifierBits(Modifiers held) {
    return (held.shift ? ModShift : 0) | (held.ctrl ? ModCtrl : 0);
}

} // namespace

ScriptSession::ScriptSession(ScriptHost& h, ScriptTranscript& t, ScriptCanvas& c,
                             std::unique_ptr<CPlandraxDoc> doc)
    : host(h), transcript(t), canvas(c),
      router(h, [this] { return doc_ ? doc_->file.path : std::string(); }), doc_(std::move(doc)),
      view_(std::make_unique<CPlandraxView>(*doc_, h, ScriptViewId)),
      pointer_(std::make_unique<ViewPointer>(ViewPointer{*view_, {}})) {
    // A change of the drawing only marks the view; the painting waits for settle, so several
    // changes in one step cost one paint.
    doc_->addView([this] { invalid_ = true; });
    // The drawing is looked up at each call and not captured, since the router outlives a closed
    // drawing and must then get nullptr.
    registerWindowCommands(router, [this]() -> DrawingWindow* { return doc_ ? this : nullptr; });
    registerAttributeHandlers(router, [this] { return doc_.get(); });
    router.setHandler(CmdRepeat, [] {});
    registerPlacingCommands();
    router.setHandler(CmdExit, [this] {
        // Exit first settles the modified drawing, and a refusal there keeps it open.
        if (doc_ && settleModifiedDrawings(host, {doc_.get()})) {
            closeCommand();
        }
    });
}

ScriptSession::~ScriptSession() {
    // After closeCommand there is no view left, and its timers were stopped there.
    if (view_) {
        stopViewTimers(*view_);
    }
}

// The placing commands; a text's entry box takes what "type" types.
void ScriptSession::registerPlacingCommands() {
    for (int command : PlacingCommands) {
        // The command is captured by value because each handler outlives the loop. The client size
        // is read when the handler runs, so a later resize counts.
        router.setHandler(command, [this, command] {
            const auto openEntry = [](const PixelRect& rect) {
                return std::make_unique<PlainTextEntry>(rect);
            };
            host.showStatus(placeFigure(view(), command, client_, openEntry));
        });
    }
}

CPlandraxDoc& ScriptSession::doc() {
    if (!doc_) {
        // The exception becomes a fault at the running statement, so a script that goes on using a
        // closed drawing stops with a message.
        throw ScriptError("the drawing was closed");
    }
    return *doc_;
}

CPlandraxView& ScriptSession::view() {
    // The call is made for its check alone: the view and the drawing go together, so an open
    // drawing means that view_ can be used.
    doc();
    return *view_;
}

void ScriptSession::closeCommand() {
    // A refused close leaves everything as it was, and closing twice does nothing.
    if (!doc_ || !settleBeforeClose(*doc_)) {
        return;
    }
    stopViewTimers(*view_);
    // The order follows the references: the pointer state refers to the view and the view to the
    // drawing, so each goes before what it refers to.
    pointer_.reset();
    view_.reset();
    doc_.reset();
    transcript.line("closed");
}

void ScriptSession::show() {
    if (shown_) {
        return;
    }
    // Runs once, on the first statement that needs the window. The view is painted before time
    // moves on, and the advance then lets the start fit fall due, so that statements act on the
    // fitted view.
    shown_ = true;
    startViewTimers(view());
    onViewFocusIn(view());
    invalid_ = true;
    settle();
    advance(StartFitMs);
}

void ScriptSession::settle() {
    if (!doc_) {
        return;
    }
    if (invalid_) {
        // Cleared before painting, so a change made while painting is kept for the next settle.
        invalid_ = false;
        canvas.paint(*view_, client_);
    }
    transcript.noteGuide(doc_->viewState.guideText);
}

void ScriptSession::resize(Extent client) {
    client_ = client;
    invalid_ = true;
    // Before the window is shown only the size is stored; show paints it later.
    if (shown_) {
        settle();
    }
}

// Moves the simulated clock and runs the timers on the way. From tick 1000 with ms = 200, a timer
// due at 1150 runs with the clock at 1150, and the clock then ends at 1200. The end is fixed at
// entry, so a handler cannot extend it.
void ScriptSession::advance(uint32_t ms) {
    const uint32_t until = host.ticks + ms;
    while (const auto timer = host.nextDueTimer(until)) {
        host.ticks = timer->due;
        // Re-armed before its handler runs, so what the handler does to the timer comes last.
        host.rearm(*timer);
        // A drawing closed by an earlier timer ends the loop, but the clock still reaches the end
        // below.
        if (!doc_) {
            break;
        }
        if (onViewTimer(*view_, timer->timerId, client_, false).closeDrawing) {
            // Closing may free pointer_, so the pointer's tick is given only in the other branch.
            closeCommand();
        } else {
            apply(pointerTick(*pointer_, timer->timerId, client_));
        }
        settle();
    }
    host.ticks = until;
}

void ScriptSession::runCommand(int command) {
    if (!isEnabled(command)) {
        const CommandInfo* info = findCommand(command);
        // Cuts the label at its tab, so the message shows only the text before it; a label without
        // a tab is kept whole.
        const std::string_view label = info ? info->label.substr(0, info->label.find('\t')) : "";
        throw ScriptError("command " + std::to_string(command) +
                          (label.empty() ? "" : " " + quoteText(label)) + " is greyed");
    }
    router.execute(command);
    // The command may have closed the drawing, in which case settle does nothing.
    settle();
}

Point ScriptSession::pixelOf(const ScriptPoint& point) {
    if (point.pixels) {
        return {point.x, point.y};
    }
    const CPlandraxDoc& d = doc();
    const int32_t visible = visibleHeightOf(client_.height, d.viewState.zoom);
    // Sheet y runs upward and pixel y downward, so y is measured from the top edge of the visible
    // sheet. At zoom 50 with the origin at (100, 0) and 400 units visible, the sheet point (130,
    // 380) lies 30 units right and 20 down, which gives pixel (60, 40).
    return {pixelOffset(point.x - d.viewState.originX, d.viewState.zoom),
            pixelOffset(d.viewState.originY + visible - point.y, d.viewState.zoom)};
}

Modifiers ScriptSession::withHeld(Modifiers held) const {
    // A modifier counts when either the statement names it or an earlier hold is still in force.
    held.shift |= host.shiftHeld;
    held.ctrl |= host.ctrlHeld;
    return held;
}

void ScriptSession::pointer(PointerAction action, const ScriptPoint& at, Modifiers held) {
    // The pixel is worked out once, so both halves of a click land on the same spot even if the
    // press moves the view.
    const Point p = pixelOf(at);
    const PointerInput input{p.x, p.y, modifierBits(withHeld(held)), buttonHeld_};
    if (action == PointerAction::Click || action == PointerAction::DoubleClick) {
        deliver(PointerAction::Press, input);
        deliver(PointerAction::Release, input);
    }
    if (action == PointerAction::DoubleClick) {
        // The second press of a double click is no press of its own; its release is.
        deliver(PointerAction::Release, input);
    } else if (action != PointerAction::Click) {
        deliver(action, input);
    }
}

void ScriptSession::deliver(PointerAction action, PointerInput input) {
    // Called for its check: the press of a click may have closed the drawing before the release
    // arrives.
    view();
    switch (action) {
    case PointerAction::Press:
        // The button state outlives the statement, so a move between press and release is
        // delivered as a drag.
        buttonHeld_ = input.leftDown = true;
        apply(pressLeft(*pointer_, input));
        break;
    case PointerAction::Move:
        input.leftDown = buttonHeld_;
        apply(movePointer(*pointer_, input));
        break;
    case PointerAction::Release:
        buttonHeld_ = input.leftDown = false;
        apply(releaseLeft(*pointer_, input));
        break;
    case PointerAction::RightClick:
        input.leftDown = buttonHeld_;
        // Kept for choose, which needs the menu as it was when it opened.
        openMenu_ =
            clickRight(*pointer_, input, [this](int command) { return isEnabled(command); });
        transcript.line("menu " + std::to_string(openMenu_->id));
        break;
    // These never arrive here, because pointer splits them into presses and releases.
    case PointerAction::Click:
    case PointerAction::DoubleClick:
        break;
    }
    settle();
}

void ScriptSession::movePointerTo(Point pixel) {
    transcript.line("pointer px " + std::to_string(pixel.x) + " " + std::to_string(pixel.y));
    // Pending painting is done before the move, so the pointer acts on an up-to-date view. The
    // move names no modifiers, but held ones still count.
    settle();
    pointer(PointerAction::Move, {true, pixel.x, pixel.y}, {});
}

// Only marks the repaint; each caller must settle afterwards.
void ScriptSession::apply(const PointerOutcome& outcome) {
    if (outcome.status) {
        host.showStatus(*outcome.status);
    }
    if (outcome.repaint) {
        invalid_ = true;
    }
}

namespace {

// The item of `command` in a menu's entries and their submenus, or nullptr.
const ContextMenuItem* findItem(const std::vector<ContextMenuItem>& items, int command) {
    for (const ContextMenuItem& item : items) {
        if (item.kind == MenuEntry::Kind::Command && item.command == command) {
            return &item;
        }
        // A greyed submenu is not searched, so an item inside it is reported as missing and not as
        // greyed.
        if (item.kind == MenuEntry::Kind::Submenu && item.enabled) {
            if (const ContextMenuItem* found = findItem(item.items, command)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

void ScriptSession::choose(int command) {
    if (!openMenu_) {
        throw ScriptError("no context menu is open");
    }
    // Copied before openMenu_ is cleared, because item points into this copy and the messages
    // below still read it. The menu is used up by the attempt, whatever comes of it.
    const ContextMenu menu = *openMenu_;
    openMenu_.reset();
    const ContextMenuItem* item = findItem(menu.items, command);
    if (!item) {
        throw ScriptError("the context menu " + std::to_string(menu.id) + " has no item " +
                          std::to_string(command));
    }
    if (!item->enabled) {
        throw ScriptError("the item " + quoteText(item->label) + " of the context menu " +
                          std::to_string(menu.id) + " is greyed");
    }
    // The enabled state is tested again here, as it is now and not as it was when the menu opened.
    runCommand(command);
}

void ScriptSession::wheel(int32_t delta, const ScriptPoint& at, Modifiers held) {
    const Point p = pixelOf(at);
    onWheel(view(), delta, p, withHeld(held), client_);
    settle();
}

void ScriptSession::key(int32_t key, Modifiers held) {
    held = withHeld(held);
    // Accelerators come first, then an open text entry box, then the view. An accelerator whose
    // command is greyed is no fault here: the key passes on to the other two.
    const std::optional<int> command = acceleratorCommand(acceleratorText(key, held));
    if (command && isEnabled(*command)) {
        runCommand(*command);
        return;
    }
    if (openTextEntry(doc().program)) {
        typeKey(key);
        return;
    }
    if (const auto status = onKeyDown(view(), keys_, key)) {
        host.showStatus(*status);
    }
    // Settled between down and up, so the effect of the press is painted before the release can
    // change it.
    settle();
    onKeyUp(keys_, key);
    settle();
}

void ScriptSession::typeKey(int32_t key) {
    // The entry box has the keyboard: Enter and Esc end it, as its window's box does.
    if (key != VkReturn && key != VkEscape) {
        throw ScriptError("the text entry box is open: type its text and end it with Enter or Esc");
    }
    endTextEntry(host, view().viewId);
    settle();
}

void ScriptSession::hold(int32_t modifierKey, bool down) {
    (modifierKey == VkShift ? host.shiftHeld : host.ctrlHeld) = down;
    // The host's flag is already set when the key handlers run, and later statements pick it up
    // through withHeld. Letting go does not ask for the view, so it also works after the drawing
    // was closed.
    if (!down) {
        onKeyUp(keys_, modifierKey);
    } else if (const auto status = onKeyDown(view(), keys_, modifierKey)) {
        host.showStatus(*status);
    }
    settle();
}

} // namespace plandrax
