// The idle autosave.
#include "interaction/autosave.h"

#include "files/document_io.h"
#include "files/drawing_file.h"
#include "files/safe_save.h"

namespace plandrax {
namespace {

void tellBackupFailed(CPlandraxView& view, const std::string& error) {
    // The flag is also set when nothing is told, so a run of failing ticks gives one message;
    // autosaveTick clears it after a backup that works.
    if (!view.backupFailing) {
        view.host.tell("バックアップを自動保存できませんでした。\n" + error +
                           "\n図面ファイルはそのままです。",
                       MessageIcon::Warning);
    }
    view.backupFailing = true;
}

} // namespace

void autosaveTick(CPlandraxView& view) {
    if (++view.idleTicks < AutosaveIdleTicks) {
        return;
    }
    // Restarted before the checks below, so an unmodified or unnamed drawing and a failed backup
    // also wait a full count before the next try.
    view.idleTicks = 0;
    CPlandraxDoc& doc = view.doc;
    if (!doc.isModified() || doc.file.path.empty()) {
        return;
    }
    doc.file.backupPath = backupPathOf(doc.file.path);
    if (const auto error = safeSave(doc.file.backupPath, writeDrawing(doc, ".plc"))) {
        tellBackupFailed(view, *error);
        return;
    }
    view.backupFailing = false;
    if (view.hasFocus) {
        doc.viewState.guideText = AutosavedGuide;
    }
}

} // namespace plandrax
