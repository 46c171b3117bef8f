// Reading a whole regular file of bounded size without blocking on pipes or devices.
#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plandrax {
namespace {

// Reads up to `limit` bytes; false with errno set on a read error.
bool readUpTo(int fd, size_t limit, std::string& bytes) {
    char buffer[65536];
    while (bytes.size() < limit) {
        // The request shrinks near the limit: with a limit of 100001, a full first read of 65536
        // bytes leaves 34465 to ask for.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        // A signal that interrupts the read is no failure, so the same read is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, size_t(n));
    }
    return true;
}

} // namespace

std::optional<std::string> readRegularFile(const std::string& path, size_t maxBytes,
                                           FileReadFailure& failure) {
    failure = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure.error = errno;
        return std::nullopt;
    }
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A failing fstat() is reported as EINVAL too; its own errno is not passed on.
        failure.error = EINVAL;
    } else if (uintmax_t(info.st_size) > maxBytes) {
        failure.tooLarge = true;
    } else {
        bytes.reserve(size_t(info.st_size));
        // The extra byte tells a file of exactly the maximum from a longer one: with `maxBytes`
        // 10, 10 bytes pass and 11 are refused.
        if (!readUpTo(fd, maxBytes + 1, bytes)) {
            // Taken before close(), which may overwrite errno.
            failure.error = errno;
        } else if (bytes.size() > maxBytes) {
            failure.tooLarge = true;
        }
    }
    ::close(fd);
    if (failure.error != 0 || failure.tooLarge) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace plandrax
