// The framework's open and save of a drawing, around the drawing file and the safe save.
#include "files/document_io.h"

#include "files/dxf_form_setting.h"
#include "files/safe_save.h"
#include "files/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace plandrax {
namespace {

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Modification times compared to the nanosecond.
bool notNewer(const struct stat& a, const struct stat& b) {
    return a.st_mtim.tv_sec < b.st_mtim.tv_sec ||
           (a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec <= b.st_mtim.tv_nsec);
}

void removeOlderBackup(CPlandraxDoc& doc, const std::string& path) {
    const std::string backup = backupPathOf(path);
    struct stat backupStat {};
    struct stat savedStat {};
    if (::lstat(backup.c_str(), &backupStat) != 0 || !S_ISREG(backupStat.st_mode) ||
        ::stat(path.c_str(), &savedStat) != 0 || !notNewer(backupStat, savedStat)) {
        return;
    }
    ::unlink(backup.c_str());
    if (doc.file.backupPath == backup) {
        doc.file.backupPath.clear();
    }
}

} // namespace

std::string backupPathOf(const std::string& drawingPath) {
    return drawingPath + "~~";
}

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

bool writeDocumentFile(CPlandraxDoc& doc, const std::string& path, std::string_view formName,
                       DxfForm dxfForm) {
    if (const auto error = safeSave(path, writeDrawing(doc, formName, dxfForm))) {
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
    if (!writeDocumentFile(doc, path, path, rememberedDxfForm(doc.host))) {
        return false;
    }
    doc.file.path = path;
    doc.file.title = fileNameOf(path);
    doc.setModified(false);
    removeOlderBackup(doc, path);
    return true;
}

} // namespace plandrax
