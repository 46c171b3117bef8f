// Saving through a temporary file and rename.
#include "files/safe_save.h"

#include "platform/run_marks.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plandrax {
namespace {

std::string saveError(const std::string& path, std::string_view reason) {
    return "ファイル " + path + " に保存できません（" + std::string(reason) + "）。";
}

std::string saveError(const std::string& path, int error) {
    return saveError(path, std::strerror(error));
}

// The file a save really replaces: the path itself, or the file a symbolic link resolves to.
// Only a regular file, or a new name, can be replaced: a named pipe, a device, a folder, a
// dangling link or a link loop gets the refusal instead, and nothing is written.
std::string saveTargetOf(const std::string& path, std::optional<std::string>& refusal) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            refusal = saveError(path, errno);
        }
        return path;
    }
    std::string target = path;
    if (S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) == nullptr || ::stat(resolved, &st) != 0) {
            refusal = saveError(path, errno == ENOENT ? "リンク先がありません"
                                                      : std::string_view(std::strerror(errno)));
            return path;
        }
        target = resolved;
    }
    if (!S_ISREG(st.st_mode)) {
        refusal = saveError(path, "普通のファイルではありません");
    }
    return target;
}

// The mode of the new file: the old file's, or what the umask gives a new file.
mode_t newFileMode(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        return st.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            errno = n < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// Writes the temporary file completely and durably; errno tells why not.
bool writeTemporary(int fd, std::string_view bytes, mode_t mode) {
    return writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<std::string> safeSave(const std::string& path, std::string_view bytes) {
    std::optional<std::string> refusal;
    const std::string target = saveTargetOf(path, refusal);
    if (refusal) {
        return refusal;
    }
    // A file whose owner may not write it carries the read-only mark: it is kept even for a
    // user (root) whom the system would let write it.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 &&
        (::access(target.c_str(), W_OK) != 0 || (existing.st_mode & S_IWUSR) == 0)) {
        return saveError(path, EACCES);
    }
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : target.substr(0, slash);
    // A short temporary name of its own, not the target's name with more added: any name the
    // file system takes can then be saved. It carries this run's mark, so a later run removes
    // it if this one is killed before the rename.
    removeFilesOfDeadRuns(folder, {SaveTempPrefix});
    const std::optional<OwnedFile> temp = createOwnedFile(folder, SaveTempPrefix);
    if (!temp) {
        return saveError(path, errno);
    }
    const int fd = temp->fd;
    bool written = writeTemporary(fd, bytes, newFileMode(target));
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temp->path.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (written) {
        syncFolder(folder);
        return std::nullopt;
    }
    ::unlink(temp->path.c_str());
    return saveError(path, error);
}

} // namespace plandrax
