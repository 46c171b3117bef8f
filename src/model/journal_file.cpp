// Creating, writing, reading and deleting a journal file.
#include "model/journal_file.h"

#include "platform/run_marks.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace plandrax {

// Ties one open descriptor to a path and a write position that all four methods share. Until
// create succeeds, append fails with EBADF. Writing and reading pass explicit offsets, so neither
// moves the other's place in the file. create first drops any file already held, so a failed
// create leaves the object empty.
bool JournalFile::create(const std::string& folder, std::string_view prefix, std::string& error) {
    remove();
    // The process id marks the file as this run's: a later run removes it only once this one
    // has ended.
    std::optional<OwnedFile> file = createOwnedFile(folder, prefix);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    fd_ = file->fd;
    path_ = std::move(file->path);
    position_ = 0;
    return true;
}

bool JournalFile::append(std::string_view bytes, std::string& error) {
    if (fd_ < 0) {
        error = std::strerror(EBADF);
        return false;
    }
    // With the position at 2147483600, 47 more bytes fit and 48 are refused.
    if (bytes.size() > size_t{std::numeric_limits<int32_t>::max()} - position_) {
        error = std::strerror(EFBIG);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, off_t(position_ + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A return of 0 sets no errno, so ENOSPC is reported instead.
            error = std::strerror(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += size_t(n);
    }
    // Advancing only after the last byte leaves a partial write beyond the logical end, where the
    // next append overwrites it.
    position_ += uint32_t(bytes.size());
    return true;
}

bool JournalFile::read(uint32_t offset, size_t size, std::string& out) const {
    out.resize(size);
    size_t done = 0;
    while (fd_ >= 0 && done < size) {
        const ssize_t n = ::pread(fd_, out.data() + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += size_t(n);
    }
    // On a short read `out` still has the full `size`, so its contents count only when this is
    // true.
    return done == size;
}

void JournalFile::remove() {
    if (fd_ < 0) {
        return;
    }
    ::close(fd_);
    ::unlink(path_.c_str());
    // Makes a second call, such as the destructor's, do nothing.
    fd_ = -1;
    path_.clear();
    position_ = 0;
}

} // namespace plandrax
