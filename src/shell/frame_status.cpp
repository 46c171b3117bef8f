// The lazy refresh of the status bar panes and the attribute boxes.
#include "shell/frame_status.h"

#include "model/settings.h"
#include "res/toolbar.h"

namespace plandrax {

FrameStatusUpdate takeFrameStatus(ProgramState& program, int& paintedCount, int selectedCount) {
    FrameStatusUpdate update;
    if (paintedCount >= 0) {
        update.countText = selectedCount < 1 ? "図形数:" + std::to_string(paintedCount)
                                             : "選択数:" + std::to_string(selectedCount);
        paintedCount = -1;
    }
    int32_t& magnification = program.Settings[SetPendingMagnification];
    if (magnification >= 0) {
        update.zoomText = "表示倍率:" + std::to_string(magnification) + " %";
        magnification = -1;
    }
    for (const AttributeBox& box : attributeBoxes()) {
        int32_t& pending = program.Settings[box.pendingSlot];
        if (pending != 0) {
            update.boxes.push_back({box.command, std::string(boxItemForValue(box, pending).text)});
            pending = 0;
        }
    }
    return update;
}

} // namespace plandrax
