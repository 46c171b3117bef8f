// The program's folders and their settings values.
#include "shell/folder_paths.h"

namespace plandrax {

namespace {

// Loads both folders from the settings, fills in defaults and writes them back. A missing entry is
// turned into an empty string, so one emptiness test covers both cases.
std::string storedPath(Host& host, const char* name) {
    return host.readSetting(name).value_or(std::string());
}

} // namespace

void readFolderPaths(ProgramState& program, Host& host, const std::string& desktop,
                     const std::string& home) {
    program.savePath = storedPath(host, "savepath");
    program.partsPath = storedPath(host, "bhinpath");
    if (program.savePath.empty()) {
        program.savePath = desktop.empty() ? home : desktop;
    }
    if (program.partsPath.empty()) {
        program.partsPath = home + "/Plandrax部品";
    }
}

void writeFolderPaths(const ProgramState& program, Host& host) {
    // Defaults filled in by readFolderPaths are stored as well, so the next start reads them as
    // set paths.
    host.writeSetting("savepath", program.savePath);
    host.writeSetting("bhinpath", program.partsPath);
}

} // namespace plandrax
