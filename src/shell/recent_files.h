// The recent-file list of the file menu: the last drawings opened or saved, the latest first,
// kept in the settings store between runs.
#pragma once

#include "platform/host.h"

#include <string>
#include <vector>

namespace plandrax {

class RecentFiles {
public:
    // The list keeps this many entries.
    static constexpr size_t Size = 4;

    const std::vector<std::string>& paths() const { return paths_; }

    // `path` was opened or saved: it goes to the front, once.
    void add(const std::string& path);
    // `path` could not be opened: it leaves the list.
    void remove(const std::string& path);

    // The list from the settings store ("Recent File List/File1" ..), and back.
    void read(Host& host);
    void write(Host& host) const;

    // The menu labels, "&1 plan.plc" ..: the file name alone, or the whole path where two
    // entries have the same name.
    std::vector<std::string> menuLabels() const;

private:
    std::vector<std::string> paths_;
};

} // namespace plandrax
