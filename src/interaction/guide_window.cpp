// What the floating guide window shows.
#include "interaction/guide_window.h"

namespace plandrax {

void handOverGuideText(ProgramState& program, const CPlandraxDoc* active) {
    if (active) {
        program.guideTextCopy = active->viewState.guideText;
        program.refModeLabelCopy = active->viewState.refModeLabel;
    }
}

GuideWindowUpdate GuideWindowModel::tick(const std::string& guideText,
                                         const std::string& refModeLabel) {
    GuideWindowUpdate update;
    // The remembered text starts empty, so an empty guide text on the first tick reports no
    // change.
    if (guideText != shownGuide_) {
        shownGuide_ = guideText;
        update.guideText = guideText;
    }
    if (refModeLabel != shownLabel_) {
        shownLabel_ = refModeLabel;
        // Other labels are remembered but leave the mode unset in the update. Because they are
        // remembered, going from "on" through another label back to "on" reports true again.
        if (refModeLabel == "on" || refModeLabel == "off") {
            update.refEditMode = refModeLabel == "on";
        }
    }
    return update;
}

} // namespace plandrax
