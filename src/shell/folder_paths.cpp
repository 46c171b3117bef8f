// The program's folders and their settings values.
#include "shell/folder_paths.h"

namespace plandrax {

std::string savePath;
std::string partsPath;

namespace {

std::string storedPath(Host& host, const char* name) {
    return host.readSetting(name).value_or(std::string());
}

} // namespace

void readFolderPaths(Host& host, const std::string& desktop, const std::string& home) {
    savePath = storedPath(host, "savepath");
    partsPath = storedPath(host, "bhinpath");
    if (savePath.empty()) {
        savePath = desktop.empty() ? home : desktop;
    }
    if (partsPath.empty()) {
        partsPath = home + "/Plandrax部品";
    }
}

void writeFolderPaths(Host& host) {
    host.writeSetting("savepath", savePath);
    host.writeSetting("bhinpath", partsPath);
}

} // namespace plandrax
