// The start of a print job.
#include "interaction/print_job.h"

#include "interaction/commit_selection.h"

namespace plandrax {

void beginPrinting(CPlandraxDoc& doc) {
    if (doc.working.selectionCount > 0) {
        commitSelection(doc);
        doc.clearSelection();
        doc.updateAllViews();
    }
}

} // namespace plandrax
