// The view commands that commit or drop the selection.
#include "interaction/selection_commands.h"

#include "interaction/commit_selection.h"
#include "interaction/text_entry.h"
#include "interaction/view_events.h"
#include "model/settings.h"

namespace plandrax {

void confirmCommand(CPlandraxDoc& doc) {
    if (doc.working.selectionCount == 0) {
        return;
    }
    commitSelection(doc);
    doc.clearSelection();
    doc.updateAllViews();
}

void undoCommand(CPlandraxView& view, bool redo) {
    CPlandraxDoc& doc = view.doc;
    if (doc.working.selectionCount > 0) {
        if (doc.program.Settings[SetTextEntryOpen] != 0) {
            // The text placed for the entry was stored empty: it goes with the entry.
            takeTextEntry(doc.program);
            doc.deleteSelection();
        }
        doc.clearSelection();
        doc.updateAllViews();
    } else if (redo) {
        doc.redo();
    } else {
        doc.undo();
    }
    view.host.startTimer(view.viewId, TimerRepaint, 100);
}

void groupCommand(CPlandraxDoc& doc, bool group) {
    commitSelection(doc);
    if (group) {
        doc.groupSelection();
    } else {
        doc.ungroupSelection();
    }
    doc.updateAllViews();
}

} // namespace plandrax
