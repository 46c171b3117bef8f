// Opening a drawing for a headless command, with the reading's messages on the error stream.
#include "shell/headless_document.h"

#include "files/document_io.h"
#include "files/safe_save.h"
#include "model/settings.h"

#include <filesystem>
#include <system_error>

namespace plandrax {
namespace {

// The folder a new file at `path` goes into, when it is missing (or no folder).
std::optional<std::string> missingFolder(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) {
        return std::nullopt;
    }
    return folder.string();
}

} // namespace

std::unique_ptr<HeadlessDocument> openHeadless(const std::string& path, std::ostream& err) {
    auto opened = std::make_unique<HeadlessDocument>();
    setDefaults(opened->program);
    if (const auto refused = readSettingsFile(opened->program, "Plandrax.ini")) {
        err << "plandrax: " << *refused << "\n";
    }
    opened->doc = std::make_unique<CPlandraxDoc>(opened->host, opened->program);
    opened->result = openDocument(*opened->doc, path);
    if (opened->result && opened->result->notDrawing) {
        // Read as a damaged drawing it would come out blank: nothing of it is a drawing.
        err << "plandrax: " << path << " is neither a Plandrax drawing nor a DXF file\n";
        opened->result.reset();
        return opened;
    }
    for (const std::string& message : opened->host.messageTexts()) {
        err << "plandrax: " << message << "\n";
    }
    return opened;
}

bool writeHeadlessOutput(const std::string& path, std::string_view bytes, std::ostream& err) {
    if (const auto folder = missingFolder(path)) {
        err << "plandrax: the folder " << *folder << " of " << path << " does not exist\n";
        return false;
    }
    if (const auto failure = safeSave(path, bytes)) {
        err << "plandrax: " << *failure << "\n";
        return false;
    }
    return true;
}

} // namespace plandrax
