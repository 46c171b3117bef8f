// The drawing view's keys: confirm and delete, the arrow keys' moves and scrolls, and the
// plus/minus adjust mode of Page Up, Page Down and the keypad plus and minus.
#pragma once

#include "display/plandrax_view.h"

#include <optional>
#include <string>

namespace plandrax {

// Virtual key codes of the keys the view handles.
enum ViewKey : int {
    KeyEnter = 13,
    KeyShift = 16,
    KeyCtrl = 17,
    KeyEsc = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyDelete = 46,
    KeyPadPlus = 107,
    KeyPadMinus = 109,
};

// The Shift (4) and Ctrl (8) bits of the keys held, as the view's key messages saw them.
struct KeyboardState {
    int32_t keyState = 0;
};

inline constexpr const char* ConfirmedGuide = "確定ＯＫ";
inline constexpr const char* AdjustModeEndedGuide = "\n「＋－キーを使う」を解除しました。";

// A key pressed in the view; the status bar text it leaves, when it sets one.
std::optional<std::string> onKeyDown(CPlandraxView& view, KeyboardState& keys, int key);
void onKeyUp(KeyboardState& keys, int key);

// The plus/minus adjust mode commands 32994..32997.
bool isAdjustModeCommand(int command);
void runAdjustModeCommand(CPlandraxDoc& doc, int command);

} // namespace plandrax
