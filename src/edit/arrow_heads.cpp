// The arrow head commands.
#include "edit/arrow_heads.h"

namespace plandrax {
namespace {

bool takesArrow(const CPlandraxDoc& doc, const Figure& f) {
    if (f.kind != KindLine && f.kind != KindArc) {
        return false;
    }
    // A copy not stored yet belongs to no group.
    return f.slot < 0 || f.slot >= PLOTMAX || doc.drawing.slotGroup[size_t(f.slot)] == 0;
}

} // namespace

void toggleArrow(CPlandraxDoc& doc, int bit) {
    if (doc.working.selectionCount <= 0) {
        doc.host.tell(SelectArrowLineMessage);
        return;
    }
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        Figure& f = doc.working.selection[size_t(i)];
        if (takesArrow(doc, f)) {
            f.flags ^= 1 << bit;
        }
    }
    doc.updateAllViews();
}

} // namespace plandrax
