// One journal file of a document: a private temporary file whose logical end is a position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plandrax {

// The name prefixes of a document's two journal files.
inline constexpr std::string_view UndoJournalPrefix = "~ud";
inline constexpr std::string_view RedoJournalPrefix = "~rd";

// The file is never truncated: records beyond `position()` are garbage to be overwritten.
// Closing deletes the file.
class JournalFile {
public:
    JournalFile() = default;
    ~JournalFile() { remove(); }
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Creates a new, empty file with a unique name starting with `prefix` in `folder`, readable
    // and writable by this user only. False, with `error` set, when it cannot.
    bool create(const std::string& folder, std::string_view prefix, std::string& error);

    const std::string& path() const { return path_; }

    // The logical end of the journal.
    uint32_t position() const { return position_; }
    void setPosition(uint32_t position) { position_ = position; }

    // Writes `bytes` at the position in one write and advances the position. False, with
    // `error` set and the position unchanged, when the file cannot take them (a full disk, or
    // a journal beyond 2 GiB).
    bool append(std::string_view bytes, std::string& error);

    // Reads `size` bytes at `offset`; false when the file does not hold them.
    bool read(uint32_t offset, size_t size, std::string& out) const;

    // Closes and deletes the file.
    void remove();

private:
    int fd_ = -1;
    std::string path_;
    uint32_t position_ = 0;
};

} // namespace plandrax
