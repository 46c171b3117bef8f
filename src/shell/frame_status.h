// The lazy refresh of the status bar panes and the attribute boxes from the pending values
// that the rest of the program leaves behind.
#pragma once

#include "model/program_state.h"

#include <optional>
#include <string>
#include <vector>

namespace plandrax {

// Initial text of the count and magnification panes.
inline constexpr const char* StatusPanePlaceholder = "＊＊＊＊＊＊＊＊";
// The idle prompt of the message pane.
inline constexpr const char* IdlePrompt = "準備完了";

struct BoxSelection {
    int box;          // CmdLineWidthBox..CmdTextAngleBox
    std::string text; // the item to select
};

struct FrameStatusUpdate {
    std::optional<std::string> countText; // pane 101
    std::optional<std::string> zoomText;  // pane 102
    std::vector<BoxSelection> boxes;
};

// Takes what is pending: the counts when `paintedCount` >= 0 (then -1), the magnification in
// SetPendingMagnification when >= 0 (then -1) and each box's pending value (SetPendingAlignment
// to SetPendingTextHeight) when not 0 (then 0).
FrameStatusUpdate takeFrameStatus(ProgramState& program, int& paintedCount, int selectedCount);

} // namespace plandrax
