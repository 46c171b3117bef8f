// The tools around the pivot: fixing it for one command at the point under the pointer, and
// bringing the pointer to it.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"
#include "interaction/pointer_state.h"

#include <optional>

namespace plandrax {

inline constexpr const char* UnknownPivotQuestion =
    "位置が不明なのでヘソの位置の変更はキャンセルします。\n\nもし、原点(0,0)をヘソにしたい場合は、<"
    "いいえ>を押してください。";

// Fixes the pivot, until the next press or commit, at the handle or key point the pointer
// rested on when the command came (from a key, or from the context menu opened there); when
// there was none, asks whether to take the origin instead. Nothing without a selection.
void oneTimePivot(CPlandraxView& view, PointerState& pointer);

// The client pixel that the mouse pointer is to move to so that it rests on the pivot, in a
// client of `client` pixels: the pivot's own pixel when the view shows it, else the client's
// centre, the view scrolled to put the pivot there. Nothing without a selection.
std::optional<Point> pointerToPivot(CPlandraxView& view, Extent client);

} // namespace plandrax
