// The undo and redo journals: journal records, the commit of the selection, undo and redo.
#include "model/undo_journal.h"

#include "model/document.h"
#include "model/figure_codec.h"
#include "platform/little_endian.h"

#include <algorithm>

namespace plandrax {
namespace {

// Records written less than this many milliseconds before the newest one form one step.
constexpr uint32_t StepMilliseconds = 100;
constexpr uint32_t FixedRecordBytes = 20;
// Undo and redo read a journal backwards in blocks of this size.
constexpr uint32_t ReadBlockBytes = 256 * 1024;

bool isKnownKind(int32_t kind) {
    return kind >= TextChanged && kind <= GroupDissolved;
}

// Appends a record with the host's tick count; false with `error` set when it cannot.
bool appendJournalRecord(JournalFile& file, Host& host, int32_t kind, int32_t number,
                         std::string_view text, std::string& error) {
    return file.append(journalRecordBytes(file.position(), host.tickCount(), kind, number, text),
                       error);
}

void tellJournalFailure(const JournalFile& file, Host& host, const std::string& error) {
    host.tell("元に戻すための記録ファイル " + file.path() + " に書き込めません（" + error +
                  "）。\nこの変更は行いませんでした。",
              MessageIcon::Stop);
}

} // namespace

void appendJournalRecordBytes(std::string& out, uint32_t start, uint32_t tick, int32_t kind,
                              int32_t number, std::string_view text) {
    const bool withText = kind == TextChanged;
    const auto length = static_cast<uint32_t>(FixedRecordBytes + (withText ? text.size() + 1 : 0));
    out.reserve(out.size() + length);
    appendUint32Le(out, start + length);
    appendUint32Le(out, tick);
    appendUint32Le(out, static_cast<uint32_t>(kind));
    appendUint32Le(out, static_cast<uint32_t>(number));
    if (withText) {
        out.append(text);
        out.push_back('\0');
    }
    appendUint32Le(out, start);
}

std::string journalRecordBytes(uint32_t start, uint32_t tick, int32_t kind, int32_t number,
                               std::string_view text) {
    std::string out;
    appendJournalRecordBytes(out, start, tick, kind, number, text);
    return out;
}

std::optional<std::string_view> JournalReader::bytes(uint32_t from, uint32_t end) {
    const uint32_t held = blockStart_ + uint32_t(block_.size());
    if (from < blockStart_ || end > held) {
        const uint32_t start = end - std::max(end - from, std::min(end, ReadBlockBytes));
        if (!file_.read(start, end - start, block_)) {
            block_.clear();
            return std::nullopt;
        }
        blockStart_ = start;
    }
    return std::string_view(block_).substr(from - blockStart_, end - from);
}

std::optional<JournalRecord> JournalReader::recordBefore(uint32_t end) {
    const auto tail = end >= FixedRecordBytes ? bytes(end - 4, end) : std::nullopt;
    if (!tail) {
        return std::nullopt;
    }
    JournalRecord r;
    r.start = uint32LeAt(*tail, 0);
    const auto whole = r.start <= end - FixedRecordBytes ? bytes(r.start, end) : std::nullopt;
    if (!whole || uint32LeAt(*whole, 0) != end) {
        return std::nullopt;
    }
    r.tick = uint32LeAt(*whole, 4);
    r.kind = static_cast<int32_t>(uint32LeAt(*whole, 8));
    r.number = static_cast<int32_t>(uint32LeAt(*whole, 12));
    const size_t textBytes = whole->size() - FixedRecordBytes;
    if (r.kind == TextChanged) {
        if (textBytes == 0 || (*whole)[16 + textBytes - 1] != '\0') {
            return std::nullopt;
        }
        r.text = whole->substr(16, textBytes - 1);
    } else if (isKnownKind(r.kind) && textBytes != 0) {
        return std::nullopt;
    }
    return r;
}

bool CPlandraxDoc::journalWrite(int32_t kind, int32_t number, std::string_view text) {
    if (drawing.riksetBusy != 0) {
        host.tell("rikset多重起動エラー", MessageIcon::Stop);
    }
    drawing.riksetBusy = 1;
    std::string error;
    const bool written = appendJournalRecord(drawing.undoJournal, host, kind, number, text, error);
    drawing.riksetBusy = 0;
    if (!written) {
        tellJournalFailure(drawing.undoJournal, host, error);
    }
    return written;
}

bool CPlandraxDoc::journalWriteRun(int32_t kind, int32_t first, int32_t count) {
    std::string bytes;
    const uint32_t tick = host.tickCount();
    for (int32_t n = first; n < first + count; ++n) {
        appendJournalRecordBytes(bytes, drawing.undoJournal.position() + uint32_t(bytes.size()),
                                 tick, kind, n, {});
    }
    std::string error;
    if (!drawing.undoJournal.append(bytes, error)) {
        tellJournalFailure(drawing.undoJournal, host, error);
        return false;
    }
    return true;
}

bool CPlandraxDoc::commitRecord(Figure& record, bool& refused) {
    record.refLine = viewState.refMode > 0 ? 1 : 0;
    std::string text = encodeFigure(record, false);
    if (record.slot < 0) {
        if (drawing.figureCount >= PLOTMAX) {
            if (!refused) {
                tellTableFull();
            }
            refused = true;
            return true;
        }
        if (!journalWrite(FigureAdded, drawing.figureCount)) {
            return false;
        }
        drawing.figureTexts[drawing.figureCount] = std::move(text);
        drawing.slotGroup[drawing.figureCount] = 0;
        record.slot = drawing.figureCount++;
    } else if (record.slot < PLOTMAX && text != drawing.figureTexts[record.slot]) {
        if (!journalWrite(TextChanged, record.slot, drawing.figureTexts[record.slot])) {
            return false;
        }
        drawing.figureTexts[record.slot] = std::move(text);
    }
    setModified();
    return true;
}

// A new figure that finds the table full is refused, and the other records are still
// committed, so that no edit of a stored figure is lost; a failed journal write ends the commit.
bool CPlandraxDoc::rikset() {
    bool refused = false;
    bool written = true;
    for (int32_t i = 0; i < working.selectionCount && written; ++i) {
        written = commitRecord(working.selection[i], refused);
    }
    pointer.pivotFixed = 0;
    return written && !refused;
}

void CPlandraxDoc::tellTableFull() {
    host.tell("PLOTMAXエラー、図形が多過ぎます。図形は10000個までです。", MessageIcon::Stop);
}

// True when the record's number names a slot or a group that the reversal may touch.
bool CPlandraxDoc::isValidRecord(const JournalRecord& r) const {
    if (r.kind >= GroupCreated) {
        return r.number > 0 && r.number < drawing.groupCount;
    }
    return r.number >= 0 && r.number < drawing.figureCount;
}

void CPlandraxDoc::reverseRecord(JournalRecord& r, bool undoing) {
    switch (r.kind) {
    case TextChanged:
        drawing.figureTexts[r.number] = std::move(r.text);
        break;
    case FigureAdded:
        drawing.slotGroup[r.number] = undoing ? -1 : 0;
        break;
    case FigureDeleted:
        drawing.slotGroup[r.number] = undoing ? 0 : -1;
        break;
    case GroupCreated:
        drawing.groupState[r.number] = undoing ? -1 : 0;
        rebuildSlotGroups();
        break;
    default:
        drawing.groupState[r.number] = undoing ? 0 : -1;
        rebuildSlotGroups();
        break;
    }
}

// The records of the newest step: the newest record and every record before it written less
// than StepMilliseconds earlier, up to the first record that is malformed, of an unknown kind
// or names nothing the reversal may touch.
JournalStep CPlandraxDoc::readStep(const JournalFile& from) const {
    JournalReader reader(from);
    JournalStep step;
    step.rest = from.position();
    while (step.rest > 0) {
        auto r = reader.recordBefore(step.rest);
        if (r && !step.records.empty() && step.records.front().tick - r->tick > StepMilliseconds) {
            break;
        }
        if (!r || !isKnownKind(r->kind) || !isValidRecord(*r)) {
            step.rest = r ? r->start : 0;
            step.damaged = true;
            break;
        }
        step.rest = r->start;
        step.records.push_back(std::move(*r));
    }
    return step;
}

// The records that journal the reversal of `step` in the other journal, from `start` on: the
// same kinds and numbers, and for a text change the text the slot holds just before that
// record is reversed (an earlier record of the step may have changed it already).
std::string CPlandraxDoc::reversalBytes(const JournalStep& step, uint32_t start) const {
    std::vector<int32_t> latestChange(size_t(drawing.figureCount), -1);
    std::string out;
    const uint32_t tick = host.tickCount();
    for (size_t i = 0; i < step.records.size(); ++i) {
        const JournalRecord& r = step.records[i];
        std::string_view present;
        if (r.kind == TextChanged) {
            int32_t& latest = latestChange[size_t(r.number)];
            present =
                latest >= 0 ? step.records[size_t(latest)].text : drawing.figureTexts[r.number];
            latest = int32_t(i);
        }
        appendJournalRecordBytes(out, start + uint32_t(out.size()), tick, r.kind, r.number,
                                 present);
    }
    return out;
}

// Reverses the newest step of `from` and journals the reversals in `to`, all in one write that
// comes before any change: the step leaves `from` only once its reversal is safely in `to`.
void CPlandraxDoc::walkJournal(JournalFile& from, JournalFile& to, bool undoing) {
    if (working.selectionCount > 0) {
        rikset();
        working.selectionCount = 0;
        return;
    }
    if (from.position() == 0) {
        host.tell(undoing ? "これ以上戻せません。" : "これ以上やり直し出来ません。",
                  MessageIcon::Stop);
        return;
    }
    JournalStep step = readStep(from);
    std::string error;
    if (!step.records.empty() && !to.append(reversalBytes(step, to.position()), error)) {
        tellJournalFailure(to, host, error);
        return;
    }
    for (JournalRecord& r : step.records) {
        reverseRecord(r, undoing);
        setModified();
    }
    from.setPosition(step.rest);
    if (step.damaged) {
        host.tell("riksetエラー", MessageIcon::Stop);
    }
}

void CPlandraxDoc::undo() {
    walkJournal(drawing.undoJournal, drawing.redoJournal, true);
}

void CPlandraxDoc::redo() {
    walkJournal(drawing.redoJournal, drawing.undoJournal, false);
}

} // namespace plandrax
