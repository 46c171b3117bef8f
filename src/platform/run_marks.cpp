// Naming the files of a run by its process id and removing those of runs that have ended.
#include "platform/run_marks.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plandrax {
namespace {

// The process id after `prefix` in `name` when `name` is an owned name, else 0.
pid_t ownerOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return 0;
    }
    name.remove_prefix(prefix.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    return ec == std::errc() && pid > 0 && end != name.data() + name.size() && *end == '-' ? pid
                                                                                           : 0;
}

bool hasEnded(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool isDeadRunsFile(std::string_view name, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view prefix : prefixes) {
        if (const pid_t pid = ownerOf(name, prefix); pid > 0) {
            return hasEnded(pid);
        }
    }
    return false;
}

// The start of the name of a file this run owns: `prefix`, the process id and a dash.
std::string ownedName(std::string_view prefix) {
    return std::string(prefix) + std::to_string(::getpid()) + "-";
}

} // namespace

std::optional<OwnedFile> createOwnedFile(const std::string& folder, std::string_view prefix) {
    const std::string pattern = (folder == "/" ? "" : folder) + "/" + ownedName(prefix) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    return OwnedFile{fd, name.data()};
}

void removeFilesOfDeadRuns(const std::string& folder,
                           std::initializer_list<std::string_view> prefixes) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        if (isDeadRunsFile(entry->d_name, prefixes) &&
            ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::getuid()) {
            ::unlinkat(fd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

} // namespace plandrax
