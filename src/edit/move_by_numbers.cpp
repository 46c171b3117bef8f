// Moving the selection by typed distances.
#include "edit/move_by_numbers.h"

#include "edit/expression.h"
#include "interaction/drag_move.h"
#include "interaction/move.h"

#include <cmath>
#include <cstdio>

namespace plandrax {
namespace {

// The last move in whole real millimetres, as the dialog offers it.
std::string offered(int32_t lastMove) {
    char text[32];
    std::snprintf(text, sizeof text, "%4.1f", double(lastMove / 10));
    return text;
}

// A typed real distance in sheet units at the scale 1/`scale`.
int32_t sheetUnits(const std::string& typed, int32_t scale) {
    return saturated(std::round(evaluateExpression(typed) * 10 / scale));
}

} // namespace

void moveByNumbers(CPlandraxDoc& doc) {
    if (doc.working.selectionCount == 0) {
        doc.host.tell(NothingToMoveMessage, MessageIcon::Stop);
        return;
    }
    const int32_t scale = doc.sheet.scaleDenominator;
    PointerAndPlacement& pointer = doc.pointer;
    Move dialog(offered(pointer.lastMoveX), offered(pointer.lastMoveY), scale);
    if (!dialog.ask(doc.host)) {
        return;
    }
    const Point step{sheetUnits(dialog.right, scale), sheetUnits(dialog.up, scale)};
    pointer.lastMoveX = saturated(int64_t(step.x) * scale);
    pointer.lastMoveY = saturated(int64_t(step.y) * scale);
    moveSelection(doc, step, dialog.deform);
    doc.updateAllViews();
}

} // namespace plandrax
