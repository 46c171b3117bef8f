// The commit of the selection and the end of the text entry.
#include "interaction/commit_selection.h"

#include "interaction/placing.h"
#include "interaction/text_entry.h"
#include "interaction/view_events.h"
#include "model/settings.h"
#include "platform/cp932.h"

namespace plandrax {
namespace {

void commitTypedText(CPlandraxDoc& doc) {
    const std::string typed = expandTabs(takeTextEntry(doc.program));
    if (typed.size() > TextEntryMaxBytes) {
        doc.host.tell(TextTooLongMessage);
    }
    doc.working.selection[0].text = cp932Cut(typed, TextEntryMaxBytes);
    if (!doc.working.selection[0].text.empty()) {
        doc.rikset();
        doc.clearSelection();
        doc.working.selectionCount = 1; // the text stays selected for moving by its pivot
    } else {
        // An entry ended without typing leaves no empty text behind.
        doc.deleteSelection();
        doc.clearSelection();
    }
    doc.updateAllViews();
}

} // namespace

void commitSelection(CPlandraxDoc& doc) {
    if (doc.program.Settings[SetTextEntryOpen] == 0) {
        doc.rikset();
    } else if (doc.working.selectionCount > 0) {
        commitTypedText(doc);
    } else {
        takeTextEntry(doc.program); // nothing left to put the text into
    }
}

void endTextEntry(Host& host, int viewId) {
    host.startTimer(viewId, TimerTextEntryEnd, 100);
}

} // namespace plandrax
