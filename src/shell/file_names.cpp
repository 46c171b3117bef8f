// Small rules on file names that the shell's commands share.
#include "shell/file_names.h"

#include "platform/cp932.h"

namespace plandrax {

// Takes extensions off names and puts ".plc" on them by plain text search, without touching the
// disk. The folders are cut off before the dot is looked for, so "a.b/plan" has no extension.
std::string upperExtension(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos ? std::string() : upperAscii(name.substr(dot + 1));
}

std::string drawingFileName(std::string_view title) {
    if (upperExtension(title) == "PLC") {
        return std::string(title);
    }
    const size_t dot = title.find_last_of('.');
    const size_t slash = title.find_last_of('/');
    // A leading dot starts no extension, so ".plan" becomes ".plan.plc", and a dot before the last
    // slash belongs to a folder.
    const bool hasExtension = dot != std::string_view::npos && dot > 0 &&
                              (slash == std::string_view::npos || dot > slash);
    return std::string(hasExtension ? title.substr(0, dot) : title) + ".plc";
}

} // namespace plandrax
