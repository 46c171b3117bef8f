// The recent-file list of the file menu.
#include "shell/recent_files.h"

#include "shell/window_layout.h"

#include <algorithm>
#include <filesystem>

namespace plandrax {
namespace {

// Keeps a short list of paths, the latest first and each one once, and moves it to and from
// numbered settings. Index 0 is stored under the name ending in File1. Adding takes the path out
// before putting it in front, so opening a listed file again only moves it up.
std::string settingName(size_t index) {
    return "Recent File List/File" + std::to_string(index + 1);
}

std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

void RecentFiles::add(const std::string& path) {
    remove(path);
    paths_.insert(paths_.begin(), path);
    // A fifth path pushes out the last one.
    if (paths_.size() > Size) {
        paths_.resize(Size);
    }
}

void RecentFiles::remove(const std::string& path) {
    std::erase(paths_, path);
}

void RecentFiles::read(Host& host) {
    paths_.clear();
    for (size_t i = 0; i < Size; ++i) {
        const auto path = host.readSetting(settingName(i));
        // Unused entries are stored empty, so they are passed over here, as are repeated ones. The
        // remaining paths close up without gaps.
        if (path && !path->empty() &&
            std::find(paths_.begin(), paths_.end(), *path) == paths_.end()) {
            paths_.push_back(*path);
        }
    }
}

void RecentFiles::write(Host& host) const {
    for (size_t i = 0; i < Size; ++i) {
        // Entries past the end are written empty, so a list that became shorter leaves no old path
        // in the settings.
        host.writeSetting(settingName(i), i < paths_.size() ? paths_[i] : std::string());
    }
}

std::vector<std::string> RecentFiles::menuLabels() const {
    std::vector<std::string> labels;
    for (size_t i = 0; i < paths_.size(); ++i) {
        const std::string name = fileNameOf(paths_[i]);
        // The count includes the entry itself, so a name is shared only from two on.
        const bool shared = std::count_if(paths_.begin(), paths_.end(),
                                          [&](const auto& p) { return fileNameOf(p) == name; }) > 1;
        labels.push_back(numberedMenuLabel(i, shared ? paths_[i] : name));
    }
    return labels;
}

} // namespace plandrax
