// Journal records: their byte layout and how undo and redo read them back.
#pragma once

#include "model/journal_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

// One record: end, tick, kind, number, [text and its zero byte for a text change], start, as
// 32-bit little-endian integers. Every record ends with its own start, so that a journal can
// be read backwards from its end.
struct JournalRecord {
    uint32_t start = 0;
    uint32_t tick = 0;
    int32_t kind = 0;
    int32_t number = 0;
    std::string text;
};

// Appends the bytes of a record written at `start` to `out`.
void appendJournalRecordBytes(std::string& out, uint32_t start, uint32_t tick, int32_t kind,
                              int32_t number, std::string_view text);
// The bytes of a record written at `start`.
std::string journalRecordBytes(uint32_t start, uint32_t tick, int32_t kind, int32_t number,
                               std::string_view text);

// Reads a journal's records backwards, a large block of the file at a time, so that a step of
// many records costs a few reads.
class JournalReader {
public:
    explicit JournalReader(const JournalFile& file) : file_(file) {}

    // The record that ends at `end`, or nothing when the bytes there are not a well-formed
    // record.
    std::optional<JournalRecord> recordBefore(uint32_t end);

private:
    const JournalFile& file_;
    std::string block_;
    uint32_t blockStart_ = 0; // file position of block_[0]

    // The bytes [from, end) of the file, read with the block before them when not held yet.
    std::optional<std::string_view> bytes(uint32_t from, uint32_t end);
};

// The newest step of a journal, newest record first.
struct JournalStep {
    std::vector<JournalRecord> records;
    uint32_t rest = 0;    // the journal's position once the step is removed
    bool damaged = false; // a malformed or unknown record ended the step
};

} // namespace plandrax
