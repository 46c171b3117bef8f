// Reading a whole file, refusing what is no regular file or too large to hold.
#include "files/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plandrax {
namespace {

// Far more than any drawing holds: ten thousand figures are about ten megabytes, and a DXF
// file of another program holds much besides.
constexpr off_t MaxReadBytes = off_t(1) << 30;

std::string readError(const std::string& path, int error) {
    return "ファイル " + path + " を読み込めません（" + std::strerror(error) + "）。";
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
    // Non-blocking, so that opening a named pipe cannot hang; only regular files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = readError(path, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MaxReadBytes) {
        error = S_ISREG(info.st_mode) ? "ファイル " + path + " は大き過ぎて読み込めません。"
                                      : readError(path, EINVAL);
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(size_t(info.st_size));
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno != EINTR) {
            error = readError(path, errno);
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, size_t(std::max<ssize_t>(n, 0)));
    }
    ::close(fd);
    return bytes;
}

} // namespace plandrax
