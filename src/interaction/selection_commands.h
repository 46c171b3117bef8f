// The view commands that commit or drop the selection: confirm, undo and redo, group and
// ungroup, delete.
#pragma once

#include "display/plandrax_view.h"

namespace plandrax {

// "確定": commits and clears a selection.
void confirmCommand(CPlandraxDoc& doc);

// Undo or redo. With a selection only the selection is dropped, with its uncommitted changes
// (and an open text entry with its provisional text); nothing is undone. Timer 2 repaints.
void undoCommand(CPlandraxView& view, bool redo);

// Commits the selection, then groups or ungroups it.
void groupCommand(CPlandraxDoc& doc, bool group);

} // namespace plandrax
