// Journal records: their byte layout and how undo and redo read them back.
#pragma once

#include "model/journal_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The bytes of a record written at `start`.
std::string journalRecordBytes(uint32_t start, uint32_t tick, int32_t kind, int32_t number,
                               std::string_view text);

// The record that ends at `end`, or nothing when the bytes there are not a well-formed record.
std::optional<JournalRecord> journalRecordBefore(const JournalFile& file, uint32_t end);

} // namespace plandrax
