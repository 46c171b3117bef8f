// The framework's open and save of a drawing, around the drawing file and the safe save.
#include "files/document_io.h"

#include "files/safe_save.h"
#include "files/whole_file.h"

namespace plandrax {
namespace {

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::optional<DrawingReadResult> openDocument(CPlandraxDoc& doc, const std::string& path) {
    std::string error;
    const auto bytes = readWholeFile(path, error);
    if (!bytes) {
        doc.host.tell(error, MessageIcon::Stop);
        return std::nullopt;
    }
    DrawingReadResult result = readDrawing(doc, *bytes, path);
    if (result.refused) {
        return std::nullopt;
    }
    // A damaged file keeps no path: a plain save would replace it with the part that could be
    // read, so the save asks for a name instead.
    doc.file.path = result.damaged ? std::string() : path;
    doc.file.title = fileNameOf(path);
    doc.setModified(false);
    return result;
}

bool writeDocumentFile(CPlandraxDoc& doc, const std::string& path, std::string_view formName) {
    if (const auto error = safeSave(path, writeDrawing(doc, formName))) {
        doc.host.tell(*error, MessageIcon::Stop);
        return false;
    }
    return true;
}

bool saveDocument(CPlandraxDoc& doc, const std::string& path) {
    if (path.find("AppData", 1) != std::string::npos) {
        return false;
    }
    if (doc.working.selectionCount > 0) {
        doc.rikset();
        doc.working.selectionCount = 0;
        doc.updateAllViews();
    }
    if (!writeDocumentFile(doc, path, path)) {
        return false;
    }
    doc.file.path = path;
    doc.file.title = fileNameOf(path);
    doc.setModified(false);
    return true;
}

} // namespace plandrax
