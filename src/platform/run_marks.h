// Files a run leaves behind only when it is killed: scratch and journal files carry the
// process id of the run that owns them, so that a later run removes those of dead runs and
// never those of a run still going.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace plandrax {

// A file of this run, just made.
struct OwnedFile {
    int fd = -1; // open for reading and writing, closed on exec
    std::string path;
};

// Makes a new file in `folder` named `prefix`, the process id, a dash and six random
// characters, created exclusively with mode 0600, so that no file planted under a name is ever
// opened instead. Nothing when it cannot be made; errno then tells why.
std::optional<OwnedFile> createOwnedFile(const std::string& folder, std::string_view prefix);

// Removes from `folder` the regular files of this user whose names createOwnedFile gave with
// one of `prefixes` for a process that no longer exists. Links and everything else are left
// alone, and nothing is followed: a planted link is never a way to remove another file.
void removeFilesOfDeadRuns(const std::string& folder,
                           std::initializer_list<std::string_view> prefixes);

} // namespace plandrax
