// Opening a drawing for a headless command, with the reading's messages on the error stream.
#include "shell/headless_document.h"

#include "files/document_io.h"
#include "files/safe_save.h"
#include "model/settings.h"

namespace plandrax {

std::unique_ptr<HeadlessDocument> openHeadless(const std::string& path, std::ostream& err) {
    setDefaults();
    readSettingsFile("Plandrax.ini");
    auto opened = std::make_unique<HeadlessDocument>();
    opened->doc = std::make_unique<CPlandraxDoc>(opened->host);
    opened->result = openDocument(*opened->doc, path);
    for (const std::string& message : opened->host.messageTexts()) {
        err << "plandrax: " << message << "\n";
    }
    return opened;
}

bool writeHeadlessOutput(const std::string& path, std::string_view bytes, std::ostream& err) {
    if (const auto failure = safeSave(path, bytes)) {
        err << "plandrax: " << *failure << "\n";
        return false;
    }
    return true;
}

} // namespace plandrax
