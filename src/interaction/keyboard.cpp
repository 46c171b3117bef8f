// The drawing view's keys.
#include "interaction/keyboard.h"

#include "edit/selection_summary.h"
#include "edit/transform_selection.h"
#include "interaction/commit_selection.h"
#include "interaction/drag_move.h"
#include "interaction/pnksel.h"
#include "model/settings.h"
#include "res/command_ids.h"

#include <algorithm>
#include <numbers>
#include <span>

namespace plandrax {
namespace {

// Called from onKeyDown only while something is selected. The second guide line depends on the
// adjust mode as it stands before the commit. The selection is committed while its entries are
// still there and only then cleared; the other way round there would be nothing left to commit.
void confirmSelection(CPlandraxDoc& doc) {
    std::string guide = ConfirmedGuide;
    if (doc.pointer.plusMinusMode != 0) {
        guide += AdjustModeEndedGuide;
    }
    doc.viewState.guideText = guide;
    commitSelection(doc);
    doc.clearSelection();
    doc.updateAllViews();
}

// The arrow keys' step as (dx, dy) in snap steps; (0, 0) for other keys.
Point arrowStep(int key) {
    switch (key) {
    case VkLeft:
        return {-1, 0};
    case VkUp:
        return {0, 1};
    case VkRight:
        return {1, 0};
    case VkDown:
        return {0, -1};
    default:
        return {0, 0};
    }
}

// +1 for Page Up and the keypad plus, -1 for Page Down and the keypad minus, else 0.
int adjustDirection(int key) {
    if (key == VkPageUp || key == VkAdd) {
        return 1;
    }
    return key == VkPageDown || key == VkSubtract ? -1 : 0;
}

// Steps the height (mode 3) or width ratio (mode 4) of every selected text; other kinds stay.
// Neither goes below 1.
void stepTexts(CPlandraxDoc& doc, int32_t Figure::*field, int direction) {
    // Only the first selectionCount entries are in use, so the span is cut to them before the
    // loop.
    for (Figure& f : std::span(doc.working.selection).first(size_t(doc.working.selectionCount))) {
        if (f.kind == KindText) {
            // A value of 1 stepped down gives max(1, 0) = 1, so it stays.
            f.*field = std::max(1, f.*field + direction);
        }
    }
    summariseSelection(doc);
    doc.updateAllViews();
}

// Modes 1 to 4 act at once. In any other mode the key only opens the dialog to choose one and
// changes no figure; the next key press adjusts. Cancel gives mode 0, so the dialog comes again.
void adjust(CPlandraxDoc& doc, int direction) {
    switch (doc.pointer.plusMinusMode) {
    case 1:
        rotateSelection(doc, direction * std::numbers::pi / 180);
        break;
    case 2:
        // The two factors are not inverse: one step up and one down leaves 1.1 * 0.9 = 0.99 of the
        // size.
        scaleSelection(doc, direction > 0 ? 1.1 : 0.9);
        break;
    case 3:
        stepTexts(doc, &Figure::size, direction);
        break;
    case 4:
        // For a text, lineType holds the width ratio, as makeTextFigure stores it.
        stepTexts(doc, &Figure::lineType, direction);
        break;
    default: {
        Pnksel dialog;
        doc.pointer.plusMinusMode = Pnksel::modeOf(doc.host.runDialog(dialog));
        break;
    }
    }
}

void keyWithSelection(CPlandraxDoc& doc, const KeyboardState& keys, int key) {
    const int32_t step = doc.program.Settings[SetSnapStep];
    if (const Point arrow = arrowStep(key); arrow != Point{0, 0}) {
        const Point anchor = doc.pointer.drag.dragAnchor;
        // The target is one snap step from the drag anchor: anchor x 500, step 10 and Left give
        // 490. The held Shift and Ctrl bits go along as the modifiers.
        dragMove(doc, {anchor.x + arrow.x * step, anchor.y + arrow.y * step}, keys.keyState);
        doc.updateAllViews();
    } else if (const int direction = adjustDirection(key)) {
        adjust(doc, direction);
    }
}

void scrollByKey(CPlandraxView& view, int key) {
    const Point arrow = arrowStep(key);
    if (arrow == Point{0, 0}) {
        return;
    }
    CPlandraxDoc& doc = view.doc;
    const int32_t step = doc.program.Settings[SetSnapStep];
    // Sheet y grows upwards, so Up raises originY and shows what lies higher.
    doc.viewState.originX += arrow.x * step;
    doc.viewState.originY += arrow.y * step;
    // Only a sideways scroll restarts the placement offset; Up and Down leave it.
    if (arrow.x != 0) {
        view.placeOffset = 0;
    }
    doc.updateAllViews();
}

struct AdjustModeCommand {
    int id;
    const char* guide;
    const char* selectFirst;
};

constexpr const char* SelectFigures = "\n図形を選択してください。";
constexpr const char* SelectTexts = "\n文字を選択してください。";
// The rows must keep the order of the command numbers, because runAdjustModeCommand finds a row by
// its distance from CmdRotateByKeys.
constexpr AdjustModeCommand AdjustModeCommands[] = {
    {CmdRotateByKeys, "＋,－,UP,DOWNで回転", SelectFigures},
    {CmdScaleByKeys, "＋,－,UP,DOWNで拡大縮小", SelectFigures},
    {CmdTextHeightByKeys, "＋,－,UP,DOWNで文字高さ変更", SelectTexts},
    {CmdWidthRatioByKeys, "＋,－,UP,DOWNで文字縦横比変更", SelectTexts},
};

} // namespace

std::optional<std::string> onKeyDown(CPlandraxView& view, KeyboardState& keys, int key) {
    CPlandraxDoc& doc = view.doc;
    const bool selected = doc.working.selectionCount > 0;
    switch (key) {
    case VkDelete:
        doc.deleteCommand();
        return std::nullopt;
    case VkReturn:
    case VkEscape:
    case VkSpace:
        // The held bits are dropped even when nothing is selected.
        keys.keyState = 0;
        if (!selected) {
            return std::nullopt;
        }
        confirmSelection(doc);
        return std::string();
    case VkControl:
        // The bit equals ModCtrl, and 4 below equals ModShift; setting it again on key repeat
        // changes nothing.
        keys.keyState |= 8;
        return std::nullopt;
    case VkShift:
        keys.keyState |= 4;
        return std::nullopt;
    default:
        break;
    }
    if (selected) {
        keyWithSelection(doc, keys, key);
    } else {
        scrollByKey(view, key);
    }
    return std::nullopt;
}

void onKeyUp(KeyboardState& keys, int key) {
    if (key == VkShift) {
        // Only this key's bit goes: 12 with Shift released becomes 8, Ctrl still held.
        keys.keyState &= ~4;
    } else if (key == VkControl) {
        keys.keyState &= ~8;
    }
}

bool isAdjustModeCommand(int command) {
    return command >= CmdRotateByKeys && command <= CmdWidthRatioByKeys;
}

void runAdjustModeCommand(CPlandraxDoc& doc, int command) {
    // The index is not checked here, so the command must have passed isAdjustModeCommand.
    const AdjustModeCommand& c = AdjustModeCommands[size_t(command - CmdRotateByKeys)];
    // The modes count from 1 because 0 means none: the third command, for text height, gives 2 + 1
    // = 3.
    doc.pointer.plusMinusMode = command - CmdRotateByKeys + 1;
    doc.viewState.guideText = c.guide;
    if (doc.working.selectionCount == 0) {
        doc.viewState.guideText += c.selectFirst;
    }
}

} // namespace plandrax
