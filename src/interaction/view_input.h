// The drawing view's wheel and the script's text entry: the view's window and command scripts
// deliver their wheel turns here (the pointer to pointer_events.h, keys to keyboard.h), so
// that both run the same code.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"
#include "interaction/view_keys.h"

#include <string>

namespace plandrax {

// The wheel turned by `delta` (120 a notch; fine wheels send parts of one) with the pointer at
// client pixel (px, py) and `held` keys: each whole notch zooms or pans once, and the pixel
// size text goes to the status bar.
void onWheel(CPlandraxView& view, int32_t delta, Point at, Modifiers held, Extent client);

// Text (UTF-8) typed into the open text entry box of a script run (a PlainTextEntry), kept as
// the window's entry box keeps it: only what CP932 holds, with the notice naming the rest in
// the guide text and the status bar. False when no such box is open.
bool onTextTyped(CPlandraxView& view, const std::string& text);

} // namespace plandrax
