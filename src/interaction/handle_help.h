// The guide texts of the pointer: what a drag of the grabbed handle does, and the rubber band.
#pragma once

#include "model/document.h"

namespace plandrax {

inline constexpr const char* EnclosingBandGuide =
    "図形を全部囲んで選択中です。\nShiftで選択解除します。";
inline constexpr const char* CrossingBandGuide =
    "図形の一部を囲んで選択中です。\nShiftで選択解除します。";
inline constexpr const char* SlideGuide = "Ctrl＋マウスドラッグで画面スライドします。";

// Sets the guide text for a drag in pointer mode `mode`: the handle rules of the single
// selected figure's kind (or of a pivot or key point drag) and the plus/minus keys' mode.
// Nothing changes with an empty selection or a mode below 0.
void showHandleHelp(CPlandraxDoc& doc, int32_t mode);

} // namespace plandrax
