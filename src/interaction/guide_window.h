// What the floating guide window shows: the active drawing's guide text and whether the
// reference-line edit mode is on.
#pragma once

#include "model/document.h"

#include <optional>
#include <string>

namespace plandrax {

inline constexpr const char* GuideStartText = "さぁ、初めましょう";
inline constexpr const char* RefModeReleaseText = "基準線編集モード解除→";

// The main frame's 100 ms hand-over: the program's copies take the active drawing's texts;
// nothing changes without an active drawing.
void handOverGuideText(ProgramState& program, const CPlandraxDoc* active);

struct GuideWindowUpdate {
    std::optional<std::string> guideText; // a changed guide text to show
    std::optional<bool> refEditMode;      // a changed mode: show or hide the release prompt
};

// Compares the copies with what was shown last and tells what changed.
class GuideWindowModel {
public:
    GuideWindowUpdate tick(const std::string& guideText, const std::string& refModeLabel);

private:
    std::string shownGuide_;
    std::string shownLabel_;
};

} // namespace plandrax
