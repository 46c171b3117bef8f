// The arrow head commands: heads at the ends of the selected lines and arcs, on and off.
#pragma once

#include "model/document.h"

namespace plandrax {

inline constexpr const char* SelectArrowLineMessage = "矢印を付加する線を先に指定してください。";

// The flags bit of a head at P2 of a LINE (the start angle of an ARC), and at P1 (the end).
inline constexpr int ArrowAtEnd = 0;
inline constexpr int ArrowAtStart = 1;

// Switches flags bit `bit` on every selected LINE and ARC that belongs to no group, and
// repaints; other figures keep theirs. Nothing is committed. Told when nothing is selected.
void toggleArrow(CPlandraxDoc& doc, int bit);

} // namespace plandrax
