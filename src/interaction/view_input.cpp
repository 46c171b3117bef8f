// The drawing view's wheel and the script's text entry.
#include "interaction/view_input.h"

#include "interaction/text_entry.h"
#include "interaction/view_commands.h"

#include <cstdlib>

namespace plandrax {
namespace {

// One whole notch of the wheel.
constexpr int32_t WheelNotch = 120;

} // namespace

// Small turns add up in wheelRest until they make a notch: a wheel that sends 30 at a time acts on
// the fourth event. A turn the other way first uses up what has gathered.
void onWheel(CPlandraxView& view, int32_t delta, Point at, Modifiers held, Extent client) {
    view.wheelRest += delta;
    if (std::abs(view.wheelRest) < WheelNotch) {
        return;
    }
    // A modifier counts when either the event or the host reports it as held.
    const WheelTurn turn{.negative = view.wheelRest < 0,
                         .ctrl = held.ctrl || view.host.isCtrlHeld(),
                         .shift = held.shift || view.host.isShiftHeld(),
                         .px = at.x,
                         .py = at.y};
    view.wheelRest = 0;
    if (const auto text = turnWheel(view, turn, client)) {
        view.host.showStatus(*text);
    }
}

bool onTextTyped(CPlandraxView& view, const std::string& text) {
    // The cast gives null both when no box is open and when the open box is of another kind.
    auto* box = dynamic_cast<PlainTextEntry*>(openTextEntry(view.doc.program));
    if (!box) {
        return false;
    }
    const TypedText typed = typeIntoEntry(text);
    // The kept characters go in even when others were left out.
    box->cp932 += typed.split.cp932;
    if (!typed.notice.empty()) {
        view.doc.viewState.guideText = typed.notice;
        view.host.showStatus(typed.notice);
    }
    return true;
}

} // namespace plandrax
