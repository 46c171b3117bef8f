// The lazy refresh of the status bar panes and the attribute boxes.
#include "shell/frame_status.h"

#include "model/settings.h"
#include "res/command_ids.h"
#include "res/toolbar.h"

#include <algorithm>
#include <utility>

namespace plandrax {
namespace {

// The settings entry whose pending value selects an item of each attribute box.
constexpr std::pair<int, int> PendingSlots[] = {
    {CmdLineWidthBox, SetPendingLineWidth},   {CmdLineTypeBox, SetPendingLineType},
    {CmdTextHeightBox, SetPendingTextHeight}, {CmdWidthRatioBox, SetPendingWidthRatio},
    {CmdAlignmentBox, SetPendingAlignment},   {CmdTextAngleBox, SetPendingTextAngle},
};

// The box must have a row in PendingSlots, because the entry found is dereferenced without a test
// for the end.
int pendingSlot(int box) {
    return std::find_if(std::begin(PendingSlots), std::end(PendingSlots),
                        [box](const auto& entry) { return entry.first == box; })
        ->second;
}

} // namespace

// Each value is reset as it is taken, so a second call with nothing new pending returns an empty
// update.
FrameStatusUpdate takeFrameStatus(ProgramState& program, int& paintedCount, int selectedCount) {
    FrameStatusUpdate update;
    if (paintedCount >= 0) {
        // With 120 painted, a selection of 3 shows "選択数:3" and none shows "図形数:120". A changed
        // selection alone shows nothing until paintedCount is set again.
        update.countText = selectedCount < 1 ? "図形数:" + std::to_string(paintedCount)
                                             : "選択数:" + std::to_string(selectedCount);
        paintedCount = -1;
    }
    // A reference, so the reset below reaches the program's settings. Here 0 is still a value to
    // show and only negative means nothing pending, unlike the boxes, where 0 does.
    int32_t& magnification = program.Settings[SetPendingMagnification];
    if (magnification >= 0) {
        update.zoomText = "表示倍率:" + std::to_string(magnification) + " %";
        magnification = -1;
    }
    for (const AttributeBox& box : attributeBoxes()) {
        int32_t& pending = program.Settings[pendingSlot(box.command)];
        if (pending != 0) {
            update.boxes.push_back({box.command, std::string(boxItemForValue(box, pending).text)});
            pending = 0;
        }
    }
    return update;
}

} // namespace plandrax
