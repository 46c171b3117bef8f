// The undo and redo journals: journal records, the commit of the selection, undo and redo.
#include "model/undo_journal.h"

#include "model/document.h"
#include "model/figure_codec.h"
#include "platform/little_endian.h"

namespace plandrax {
namespace {

// Records written less than this many milliseconds before the newest one form one step.
constexpr uint32_t StepMilliseconds = 100;
constexpr uint32_t FixedRecordBytes = 20;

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

std::string journalRecordBytes(uint32_t start, uint32_t tick, int32_t kind, int32_t number,
                               std::string_view text) {
    const bool withText = kind == TextChanged;
    const auto length = static_cast<uint32_t>(FixedRecordBytes + (withText ? text.size() + 1 : 0));
    std::string out;
    out.reserve(length);
    appendUint32Le(out, start + length);
    appendUint32Le(out, tick);
    appendUint32Le(out, static_cast<uint32_t>(kind));
    appendUint32Le(out, static_cast<uint32_t>(number));
    if (withText) {
        out.append(text);
        out.push_back('\0');
    }
    appendUint32Le(out, start);
    return out;
}

std::optional<JournalRecord> journalRecordBefore(const JournalFile& file, uint32_t end) {
    std::string bytes;
    if (end < FixedRecordBytes || !file.read(end - 4, 4, bytes)) {
        return std::nullopt;
    }
    JournalRecord r;
    r.start = uint32LeAt(bytes, 0);
    if (r.start > end - FixedRecordBytes || !file.read(r.start, end - r.start, bytes) ||
        uint32LeAt(bytes, 0) != end) {
        return std::nullopt;
    }
    r.tick = uint32LeAt(bytes, 4);
    r.kind = static_cast<int32_t>(uint32LeAt(bytes, 8));
    r.number = static_cast<int32_t>(uint32LeAt(bytes, 12));
    const size_t textBytes = bytes.size() - FixedRecordBytes;
    if (r.kind == TextChanged) {
        if (textBytes == 0 || bytes[16 + textBytes - 1] != '\0') {
            return std::nullopt;
        }
        r.text = bytes.substr(16, textBytes - 1);
    } else if (isKnownKind(r.kind) && textBytes != 0) {
        return std::nullopt;
    }
    return r;
}

bool CPlandraxDoc::journalWrite(int32_t kind, int32_t number, std::string_view text) {
    if (riksetBusy != 0) {
        host.tell("rikset多重起動エラー", MessageIcon::Stop);
    }
    riksetBusy = 1;
    std::string error;
    const bool written = appendJournalRecord(undoJournal, host, kind, number, text, error);
    riksetBusy = 0;
    if (!written) {
        tellJournalFailure(undoJournal, host, error);
    }
    return written;
}

bool CPlandraxDoc::commitRecord(Figure& record, bool& refused) {
    record.refLine = refMode > 0 ? 1 : 0;
    std::string text = encodeFigure(record, false);
    if (record.slot < 0) {
        if (figureCount >= PLOTMAX) {
            if (!refused) {
                tellTableFull();
            }
            refused = true;
            return true;
        }
        if (!journalWrite(FigureAdded, figureCount)) {
            return false;
        }
        figureTexts[figureCount] = std::move(text);
        slotGroup[figureCount] = 0;
        record.slot = figureCount++;
    } else if (record.slot < PLOTMAX && text != figureTexts[record.slot]) {
        if (!journalWrite(TextChanged, record.slot, figureTexts[record.slot])) {
            return false;
        }
        figureTexts[record.slot] = std::move(text);
    }
    setModified();
    return true;
}

// A new figure that finds the table full is refused, and the other records are still
// committed, so that no edit of a stored figure is lost; a failed journal write ends the commit.
bool CPlandraxDoc::rikset() {
    bool refused = false;
    bool written = true;
    for (int32_t i = 0; i < selectionCount && written; ++i) {
        written = commitRecord(selection[i], refused);
    }
    pivotFixed = 0;
    return written && !refused;
}

void CPlandraxDoc::tellTableFull() {
    host.tell("PLOTMAXエラー、図形が多過ぎます。図形は10000個までです。", MessageIcon::Stop);
}

// True when the record's number names a slot or a group that the reversal may touch.
bool CPlandraxDoc::isValidRecord(const JournalRecord& r) const {
    if (r.kind >= GroupCreated) {
        return r.number > 0 && r.number < groupCount;
    }
    return r.number >= 0 && r.number < figureCount;
}

void CPlandraxDoc::reverseRecord(const JournalRecord& r, bool undoing) {
    switch (r.kind) {
    case TextChanged:
        figureTexts[r.number] = r.text;
        break;
    case FigureAdded:
        slotGroup[r.number] = undoing ? -1 : 0;
        break;
    case FigureDeleted:
        slotGroup[r.number] = undoing ? 0 : -1;
        break;
    case GroupCreated:
        groupState[r.number] = undoing ? -1 : 0;
        rebuildSlotGroups();
        break;
    default:
        groupState[r.number] = undoing ? 0 : -1;
        rebuildSlotGroups();
        break;
    }
}

// Reverses the newest step of `from` and journals each reversal in `to`. A record is removed
// from `from` only once its reversal is safely in `to`.
void CPlandraxDoc::walkJournal(JournalFile& from, JournalFile& to, bool undoing) {
    if (selectionCount > 0) {
        rikset();
        selectionCount = 0;
        return;
    }
    uint32_t p = from.position();
    if (p == 0) {
        host.tell(undoing ? "これ以上戻せません。" : "これ以上やり直し出来ません。",
                  MessageIcon::Stop);
        return;
    }
    uint32_t stepTick = 0;
    for (bool first = true; p > 0; first = false) {
        const auto r = journalRecordBefore(from, p);
        if (r && !first && stepTick - r->tick > StepMilliseconds) {
            break;
        }
        if (!r || !isKnownKind(r->kind) || !isValidRecord(*r)) {
            from.setPosition(r ? r->start : 0);
            host.tell("riksetエラー", MessageIcon::Stop);
            break;
        }
        stepTick = first ? r->tick : stepTick;
        const std::string_view present =
            r->kind == TextChanged ? std::string_view(figureTexts[r->number]) : "";
        std::string error;
        if (!appendJournalRecord(to, host, r->kind, r->number, present, error)) {
            tellJournalFailure(to, host, error);
            break;
        }
        from.setPosition(r->start);
        p = r->start;
        reverseRecord(*r, undoing);
        setModified();
    }
}

void CPlandraxDoc::undo() {
    walkJournal(undoJournal, redoJournal, true);
}

void CPlandraxDoc::redo() {
    walkJournal(redoJournal, undoJournal, false);
}

} // namespace plandrax
