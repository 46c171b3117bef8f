// The dialog "移動量数値入力": how far to move the selection right and up, as typed texts, and
// whether only the pink points move.
#pragma once

#include "platform/dialog_rules.h"
#include "platform/host.h"

#include <cstdint>
#include <string>

namespace plandrax {

class Move : public DialogRules {
public:
    static constexpr const char* Title = "移動量数値入力";
    static constexpr const char* RightLabel = "右へ　(mm)";
    static constexpr const char* UpLabel = "上へ　(mm)";
    static constexpr const char* DeformLabel = "変形  （ピンク点のみ移動）";

    // `unit` is the real length of the amounts' unit in tenths of a millimetre (the drawing
    // scale's denominator for one sheet unit); the prompt shows it in millimetres.
    Move(std::string right, std::string up, int32_t unit);

    std::string_view dialogName() const override { return "move"; }

    // The edit boxes' texts (UTF-8): shown at start, the user's on OK.
    std::string right;
    std::string up;
    // The check box "変形  （ピンク点のみ移動）", off at start.
    bool deform = false;
    // The text above the edit boxes (UTF-8).
    std::string prompt;

    // Shows the dialog; true on OK.
    bool ask(Host& host);
};

} // namespace plandrax
