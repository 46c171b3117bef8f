// The idle autosave: a modified drawing with a file name is backed up beside it after three
// minutes without pointer movement.
#pragma once

#include "display/plandrax_view.h"

namespace plandrax {

inline constexpr int AutosaveIdleTicks = 181;
inline constexpr const char* AutosavedGuide = "バックアップを自動保存済み";

// One tick of the autosave timer. The backup is written with the safe save, so that it is
// always whole; the drawing file itself is never touched. A failing backup is told once until
// one works again.
void autosaveTick(CPlandraxView& view);

} // namespace plandrax
