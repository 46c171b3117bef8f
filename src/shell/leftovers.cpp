// Removing the journals and save temporaries of runs that were killed.
#include "shell/leftovers.h"

#include "files/safe_save.h"
#include "model/journal_file.h"
#include "platform/run_marks.h"
#include "platform/user_folders.h"

namespace plandrax {

void removeLeftovers(const std::string& saveFolder) {
    if (const auto folder = privateTempFolder()) {
        removeFilesOfDeadRuns(*folder, {UndoJournalPrefix, RedoJournalPrefix});
    }
    if (!saveFolder.empty()) {
        removeFilesOfDeadRuns(saveFolder, {SaveTempPrefix});
    }
}

} // namespace plandrax
