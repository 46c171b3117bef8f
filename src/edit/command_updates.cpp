// The update handlers of the attribute, view and tool commands.
#include "edit/command_updates.h"

#include "edit/attribute_commands.h"
#include "interaction/snap_commands.h"
#include "res/command_ids.h"

#include <algorithm>
#include <span>

namespace plandrax {
namespace {

// Enabled only while something is selected.
constexpr int NeedSelection[] = {CmdProperties,    CmdOneTimePivot, CmdConfirm, CmdBatchTextEdit,
                                 CmdSelectionList, CmdMoveByValue,  CmdGroup,   CmdUngroup};
// Enabled while something is selected and no text or dimension is among it.
constexpr int NeedLineLike[] = {CmdHatching, CmdFrenchCurve};

// The span points into the document's own array, so it must be used before the selection changes.
std::span<const Figure> selected(const CPlandraxDoc& doc) {
    return std::span(doc.working.selection).first(size_t(doc.working.selectionCount));
}

bool contains(std::span<const int> ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

CommandUpdate ticked(bool on) {
    return {.checked = on};
}

// An empty check state sets these commands apart from ticked ones: they report availability alone.
CommandUpdate enabledIf(bool on) {
    return {.enabled = on, .checked = std::nullopt};
}

bool allHaveFlag(const CPlandraxDoc& doc, int32_t bit) {
    const auto figures = selected(doc);
    // The emptiness test is needed because all_of is true for an empty range, which would tick the
    // arrow items with nothing selected.
    return !figures.empty() && std::all_of(figures.begin(), figures.end(),
                                           [bit](const Figure& f) { return (f.flags & bit) != 0; });
}

bool noTextOrDimension(const CPlandraxDoc& doc) {
    const auto figures = selected(doc);
    // True for an empty selection as well, so updateCommand tests selectionCount beside it.
    return std::none_of(figures.begin(), figures.end(), [](const Figure& f) {
        return f.kind == KindText || f.kind == KindDimension;
    });
}

std::optional<CommandUpdate> viewUpdate(const CPlandraxDoc& doc, int command, int snapStep) {
    if (const SnapCommand* snapCommand = findSnapCommand(command)) {
        return ticked(snapCommand->step == snapStep);
    }
    switch (command) {
    case CmdArrowEnd:
        // The argument is a mask, not a bit number: 1 is bit ArrowAtEnd and 2 below is bit
        // ArrowAtStart.
        return ticked(allHaveFlag(doc, 1));
    case CmdArrowStart:
        return ticked(allHaveFlag(doc, 2));
    case CmdRefLineEdit:
        // A positive refMode ticks both reference line items, 0 ticks CmdRefLines alone, and a
        // negative value neither.
        return ticked(doc.viewState.refMode > 0);
    case CmdRefLines:
        return ticked(doc.viewState.refMode >= 0);
    case CmdGraphPaper:
        return ticked(doc.viewState.gridPitch != 0);
    default:
        break;
    }
    // Relies on consecutive ids: CmdRotateByKeys stands for mode 1, the next id for mode 2, and so
    // on up to CmdWidthRatioByKeys.
    if (command >= CmdRotateByKeys && command <= CmdWidthRatioByKeys) {
        return ticked(doc.pointer.plusMinusMode == command - CmdRotateByKeys + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<CommandUpdate> updateCommand(const CPlandraxDoc& doc, int command, int snapStep) {
    // The first match answers, so an id in the attribute table never reaches the lists below. An
    // id that nothing recognises yields nullopt from viewUpdate.
    if (const AttributeCommand* attribute = findAttributeCommand(command)) {
        return ticked(isAttributeTicked(doc, *attribute));
    }
    if (contains(NeedSelection, command)) {
        return enabledIf(doc.working.selectionCount > 0);
    }
    if (contains(NeedLineLike, command)) {
        return enabledIf(doc.working.selectionCount > 0 && noTextOrDimension(doc));
    }
    return viewUpdate(doc, command, snapStep);
}

} // namespace plandrax
