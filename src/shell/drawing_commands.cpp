// The drawing commands of the application.
#include "shell/drawing_commands.h"

#include "files/document_io.h"
#include "shell/file_names.h"

#include <filesystem>
#include <system_error>

namespace plandrax {

// Creates, opens and saves documents and settles unsaved changes before closing. Opening builds an
// empty document, reads the file into it and hands it over only when that worked. Both closing
// functions save through saveDrawing, so a drawing without a path brings up the file chooser
// there, and cancelling the chooser stops the close.
std::optional<std::string> chooseDrawingToOpen(Host& host, const std::string& savePath) {
    FileDialogOptions options;
    options.filter = "plc files (*.plc)|*.plc|DXF files (*.dxf)|*.dxf|All files (*.*)|*.*|";
    options.folder = savePath;
    options.defaultExtension = "plc";
    return host.chooseOpenFile(options);
}

std::unique_ptr<CPlandraxDoc> newDrawing(Host& host, ProgramState& program) {
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    doc->newDrawing();
    return doc;
}

std::unique_ptr<CPlandraxDoc> openDrawing(Host& host, ProgramState& program,
                                          const std::string& path) {
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    if (!openDocument(*doc, path)) {
        host.tell(CannotOpenMessage, MessageIcon::Stop);
        // The document built for the failed read is destroyed here, so callers never see it.
        return nullptr;
    }
    return doc;
}

std::unique_ptr<CPlandraxDoc> openStartupDrawing(Host& host, ProgramState& program,
                                                 const std::string& path) {
    std::error_code ec;
    // Tested before opening so that a missing file gets its own message instead of
    // CannotOpenMessage.
    if (!std::filesystem::exists(path, ec)) {
        host.tell(missingStartupDrawingMessage(path), MessageIcon::Warning);
        return nullptr;
    }
    return openDrawing(host, program, path);
}

std::string missingStartupDrawingMessage(const std::string& path) {
    return "ファイル " + path + " が見つかりません。\n新しい図面で始めます。";
}

bool saveDrawing(CPlandraxDoc& doc, bool chooseName) {
    std::string path = doc.file.path;
    if (path.empty() || chooseName) {
        FileDialogOptions options;
        options.filter = "plc files (*.plc)|*.plc|All files (*.*)|*.*|";
        options.folder = doc.program.savePath;
        options.defaultExtension = "plc";
        // Built from the title, not the path, so a drawing that has never been saved gets a
        // proposal too.
        options.initialName = drawingFileName(doc.file.title);
        const auto chosen = doc.host.chooseSaveFile(options);
        if (!chosen) {
            return false;
        }
        path = *chosen;
    }
    return saveDocument(doc, path);
}

bool settleBeforeClose(CPlandraxDoc& doc) {
    // saveDrawing runs only when askSaveBeforeClose returns true; a cancelled or failed save then
    // keeps the drawing open.
    return !doc.askSaveBeforeClose() || saveDrawing(doc, false);
}

std::string saveChangesQuestion(const CPlandraxDoc& doc) {
    return doc.file.title + " への変更を保存しますか?";
}

bool settleModifiedDrawings(Host& host, const std::vector<CPlandraxDoc*>& docs) {
    for (CPlandraxDoc* doc : docs) {
        if (!doc->isModified()) {
            continue;
        }
        const Answer answer = host.message(saveChangesQuestion(*doc), MessageIcon::Warning,
                                           MessageButtons::YesNoCancel);
        // No moves on to the next drawing and leaves this one modified. Stopping undoes nothing:
        // with three modified drawings answered Yes, No and Cancel, the first is already saved
        // when false is returned.
        if (answer == Answer::Cancel || (answer == Answer::Yes && !saveDrawing(*doc, false))) {
            return false;
        }
    }
    return true;
}

} // namespace plandrax
