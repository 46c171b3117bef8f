// The chamfer, fillet, connect and arrow commands: their numbers, sizes and the "任意" dialog.
#pragma once

#include "model/document.h"

#include <span>
#include <string_view>

namespace plandrax {

inline constexpr const char* ChamferPrompt =
    "任意の角面取り距離を入力してください。0.1～99\n計算式でも可　例:30/2";
inline constexpr const char* FilletPrompt =
    "任意の丸面取り半径を入力してください。0.1～99\n計算式でも可　例:30/2";

// The numbers of the commands that work on the selection's lines and arcs.
std::span<const int> cornerCommandIds();

// The size in sheet units of a typed chamfer or fillet: millimetres on the sheet, or real
// millimetres at the scale 1/`scaleDenominator` when `realSize`, held to 1..999.
int32_t cornerSizeOf(std::string_view typed, bool realSize, int32_t scaleDenominator);

// Runs a command of cornerCommandIds(); "任意" asks for the size first (Cancel does nothing).
void runCornerCommand(CPlandraxDoc& doc, int id);

} // namespace plandrax
