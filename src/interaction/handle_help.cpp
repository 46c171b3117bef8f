// The guide texts of the pointer.
#include "interaction/handle_help.h"

#include "interaction/handle_hit.h"

namespace plandrax {
namespace {

// Each text begins with a line break so that it can be appended directly to the general text; a
// kind without rules adds nothing.
const char* kindRules(FigureKind kind) {
    switch (kind) {
    case KindLine:
        return "\nShiftで基本形のまま大きさ変更\nCtrlで斜線に変形";
    case KindCircle:
        return "\nShiftで基本形のまま大きさ変更\nCtrlで楕円に変形";
    case KindArc:
        return "\nShiftで基本形のまま大きさ変更\nCtrlで楕円を変形\nCtrl+Shiftで開始・終止点変更";
    case KindLwPolyline:
        return "\nShiftで基本形のまま大きさ変更\nCtrlで台形に変形";
    case KindDimension:
    case KindSpline:
        return "\nShiftで区点の移動";
    default:
        return "";
    }
}

} // namespace

void showHandleHelp(CPlandraxDoc& doc, int32_t mode) {
    if (doc.working.selectionCount == 0 || mode < 0) {
        return;
    }
    std::string text = "区点にマウスを合わせドラッグで移動させます。\nESCやCRやSPCで確定";
    // Tested before the selection count because these two modes move the whole selection, whatever
    // its size or kinds. With several figures selected the other modes get no kind rules, as the
    // reshaping works on a single figure only.
    if (mode == ModePivot || mode == ModeKeyPoint) {
        text += "\nShiftで水平垂直移動\nCtrlでピンク区点のみ移動";
    } else if (doc.working.selectionCount == 1) {
        text += kindRules(doc.working.selection[0].kind);
    }
    // Independent of the grabbed handle, so this line can follow either text above.
    if (doc.pointer.plusMinusMode == 1) {
        text += "\n＋,－,UP,DOWNで回転";
    } else if (doc.pointer.plusMinusMode == 2) {
        text += "\n＋,－,UP,DOWNで拡大縮小";
    }
    doc.viewState.guideText = text;
}

} // namespace plandrax
