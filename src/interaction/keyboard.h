// The drawing view's keys: confirm and delete, the arrow keys' moves and scrolls, and the
// plus/minus adjust mode of Page Up, Page Down and the keypad plus and minus.
#pragma once

#include "display/plandrax_view.h"
#include "interaction/view_keys.h"

#include <optional>
#include <string>

namespace plandrax {

// The Shift (4) and Ctrl (8) bits of the keys held, as the view's key messages saw them.
struct KeyboardState {
    int32_t keyState = 0;
};

inline constexpr const char* ConfirmedGuide = "確定ＯＫ";
inline constexpr const char* AdjustModeEndedGuide = "\n「＋－キーを使う」を解除しました。";

// A key pressed in the view; the status bar text it leaves, when it sets one.
std::optional<std::string> onKeyDown(CPlandraxView& view, KeyboardState& keys, int key);
void onKeyUp(KeyboardState& keys, int key);

// The plus/minus adjust mode commands CmdRotateByKeys..CmdWidthRatioByKeys.
bool isAdjustModeCommand(int command);
void runAdjustModeCommand(CPlandraxDoc& doc, int command);

} // namespace plandrax
