// A drawing opened without a display, for the headless command-line options.
#pragma once

#include "files/drawing_file.h"
#include "model/document.h"
#include "platform/scripted_host.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace plandrax {

struct HeadlessDocument {
    ScriptedHost host;
    ProgramState program;
    std::unique_ptr<CPlandraxDoc> doc;
    std::optional<DrawingReadResult> result; // nothing when the file could not be read
};

// Reads the settings and opens `path` as the program opens drawings; the messages of the
// reading go to `err`.
std::unique_ptr<HeadlessDocument> openHeadless(const std::string& path, std::ostream& err);

// Writes the output of a headless command through the safe save; false, with the failure on
// `err`, when it could not.
bool writeHeadlessOutput(const std::string& path, std::string_view bytes, std::ostream& err);

} // namespace plandrax
