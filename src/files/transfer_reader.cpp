// Reading a transfer file into the drawing: every count, length and member checked before use.
#include "files/byte_reader.h"
#include "files/transfer_file.h"
#include "files/transfer_format.h"
#include "files/whole_file.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace plandrax {
namespace {

constexpr size_t MaxNameBytes = 254;

constexpr const char* ZeroPointsMessage = "x1,y1,x2,y2 すべて 0 です。";
constexpr const char* IncompleteGroupsMessage = "部品グループ化が未完全です。";
constexpr const char* TooManyFiguresMessage =
    "図形が10000個を超えるので、貼り付けを途中で止めました。";
constexpr const char* TooManyGroupsMessage =
    "グループが999個を超えるので、貼り付けを途中で止めました。";

// A whole line, of which at most `keep` bytes are returned (never half a character).
std::string_view keptLine(ByteReader& in, size_t keep) {
    return cp932Cut(in.line(std::string_view::npos), keep);
}

std::string formatted(const char* format, int32_t a, int32_t b, int32_t c) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Tells that the part's scale S differs from the drawing's; false when the user did not go on.
bool acceptScale(CPlandraxDoc& doc, uint32_t partScale) {
    const int32_t d = doc.sheet.scaleDenominator;
    const auto s = int32_t(partScale);
    if (s == d || s == 0 || d <= 0) {
        return true;
    }
    std::string text =
        s > d ? formatted("現在の図の縮尺が 1/%d で、部品は 1/%d なので、本来は %d倍になります。",
                          d, s, s / d)
              : formatted("現在の図の縮尺が 1/%d で、部品は 1/%d なので、本来は 1/%d になります。",
                          d, s, d / s);
    text += "\n\nしかし、現在の図の縮尺に変更します。（寸法が変わるが見た目は同じになる）";
    return doc.host.message(text, MessageIcon::None, MessageButtons::Ok) == Answer::Ok;
}

// v rounded to the snap step.
int64_t snapped(int64_t v, int32_t step) {
    return step > 0 ? step * ((step / 2 + v) / step) : v;
}

Point offsetPoint(int64_t x, int64_t y) {
    return {saturated(x), saturated(y)};
}

// Where the reference point of the pasted figures goes.
Point pasteOffset(CPlandraxDoc& doc, uint32_t count, bool repeating) {
    auto& t = doc.transfer;
    const auto& p = doc.pointer;
    const Point pivot{p.pivotX, p.pivotY};
    if (repeating && p.drag.dragAnchor != t.lastPastePivot) {
        if (t.pasteRepeat == 0) {
            t.pasteRepeat = 1;
            const Point step = pivot - t.lastPastePivot;
            t.pasteStepX = step.x;
            t.pasteStepY = step.y;
        }
        return offsetPoint(int64_t(pivot.x) + t.pasteStepX, int64_t(pivot.y) + t.pasteStepY);
    }
    t.pasteRepeat = 0;
    const int32_t s = doc.viewState.zoom / 20 * 10;
    if (count == 1 || p.drag.dragAnchor == t.lastPastePivot) {
        t.pasteStepX = s;
        t.pasteStepY = -s;
    }
    t.lastPastePivot = pivot;
    if (doc.program.Settings[SetKeyPointActive] != 0) {
        return doc.program.keyPoint;
    }
    const int32_t snap = doc.program.Settings[SetSnapStep];
    if (pivot.x < int64_t(p.placeX) + 5 * int64_t(s) &&
        pivot.y > int64_t(p.placeY) - 5 * int64_t(s)) {
        return offsetPoint(pivot.x + snapped(t.pasteStepX, snap),
                           pivot.y + snapped(t.pasteStepY, snap));
    }
    return offsetPoint(pivot.x - snapped(10 * int64_t(t.pasteStepX), snap),
                       pivot.y - snapped(10 * int64_t(t.pasteStepY), snap));
}

// What one reading has told the user once already, and where its records start.
struct ReadingState {
    int version = 0;
    int32_t firstSlot = 0;  // F: the figure count before the reading
    int32_t firstGroup = 0; // G: the group count before the reading
    Point offset;
    std::string provisionalName;
    std::string olderName;
    bool zeroPointsTold = false;
    bool selectionFullTold = false;
    bool incompleteTold = false;
};

void tellOnce(CPlandraxDoc& doc, bool& told, const char* text, MessageIcon icon) {
    if (!told) {
        told = true;
        doc.host.tell(text, icon);
    }
}

// How many of its points the stored form of a figure of `kind` holds; the others keep the
// decoder's zero, so that no handle of the pasted copy sits on a point the figure does not use.
int storedPoints(FigureKind kind) {
    switch (kind) {
    case KindCircle:
    case KindText:
        return 1;
    case KindLine:
    case KindArc:
        return 2;
    default:
        return 4;
    }
}

// Stores one figure record in the next slot, moved by the offset, and selects it. Its addition
// is journalled already.
void placeFigure(CPlandraxDoc& doc, std::string_view text, ReadingState& state) {
    const int32_t slot = doc.drawing.figureCount;
    Figure f;
    decodeFigure(text, f);
    f.slot = slot;
    f.refLine = doc.viewState.refMode > 0 ? 1 : 0;
    const std::pair<int32_t*, int32_t*> points[] = {
        {&f.x1, &f.y1}, {&f.x2, &f.y2}, {&f.x3, &f.y3}, {&f.x4, &f.y4}};
    for (int k = 0; k < storedPoints(f.kind); ++k) {
        const Point moved = Point{*points[k].first, *points[k].second} + state.offset;
        *points[k].first = moved.x;
        *points[k].second = moved.y;
    }
    if (f.x1 == 0 && f.y1 == 0 && f.x2 == 0 && f.y2 == 0) {
        tellOnce(doc, state.zeroPointsTold, ZeroPointsMessage, MessageIcon::None);
    }
    doc.drawing.figureTexts[slot] = encodeFigure(f, false);
    doc.drawing.slotGroup[slot] = 0;
    ++doc.drawing.figureCount;
    auto& w = doc.working;
    if (w.selectionCount + 1 >= PLOTMAX) {
        tellOnce(doc, state.selectionFullTold, "TGMAXエラー、多過ぎます。", MessageIcon::Stop);
    } else {
        w.selection[w.selectionCount++] = std::move(f);
    }
}

// The texts of the figure records, up to the first one that is cut short or too large;
// `whole` turns false there.
std::vector<std::string_view> figureRecords(ByteReader& in, uint32_t count, bool& whole) {
    std::vector<std::string_view> texts;
    texts.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const auto text = nextFigureRecord(in);
        if (!text) {
            whole = false;
            break;
        }
        texts.push_back(*text);
    }
    return texts;
}

// Places the figure records that the file holds whole and the table has room for, journalled
// in one write; false when some were left.
bool readFigureRecords(CPlandraxDoc& doc, ByteReader& in, uint32_t count, ReadingState& state) {
    bool whole = true;
    std::vector<std::string_view> texts = figureRecords(in, count, whole);
    const auto room = size_t(PLOTMAX - doc.drawing.figureCount);
    const bool fits = texts.size() <= room;
    texts.resize(std::min(texts.size(), room));
    if (!texts.empty() &&
        !doc.journalWriteRun(FigureAdded, doc.drawing.figureCount, int32_t(texts.size()))) {
        return false;
    }
    for (std::string_view text : texts) {
        placeFigure(doc, text, state);
    }
    if (!fits) {
        doc.host.tell(TooManyFiguresMessage, MessageIcon::Stop);
    }
    return fits && whole;
}

// The member list of the group record read as file group `fileGroup`, renumbered for the
// drawing. Members that name no record or no earlier group of the file are left out, and so is
// the rest of a list broken by a zero byte; `complete` then turns false.
std::string drawingMembers(std::string_view list, int32_t fileGroup, const ReadingState& state,
                           int32_t records, bool& complete) {
    complete = list.find('\0') == std::string_view::npos && list.size() % 2 == 0;
    std::string out;
    for (int32_t m : memberValues(list)) {
        const int32_t h = m - GroupIdBase;
        if (m < records) {
            appendMember(out, m + state.firstSlot);
        } else if (h > 0 && h < fileGroup) {
            appendMember(out, GroupIdBase + state.firstGroup + h - 1);
        } else {
            complete = false;
        }
    }
    return out;
}

// Reads the group records after the section mark; false when the file ended inside one or the
// drawing had no room for it.
bool readGroupRecords(CPlandraxDoc& doc, ByteReader& in, ReadingState& state) {
    auto& d = doc.drawing;
    const int32_t records = d.figureCount - state.firstSlot;
    in.line(std::string_view::npos);
    for (int32_t fileGroup = 1;; ++fileGroup) {
        const auto n = in.number();
        if (!n || *n == 0) {
            return true;
        }
        const auto list = *n <= MemberListMaxBytes ? in.take(*n) : std::nullopt;
        if (!list) {
            return false;
        }
        const std::string_view name = state.version == 4 ? keptLine(in, MaxNameBytes) : "";
        if (d.groupCount > GroupMax) {
            doc.host.tell(TooManyGroupsMessage, MessageIcon::Stop);
            return false;
        }
        bool complete = true;
        std::string members = drawingMembers(*list, fileGroup, state, records, complete);
        if (!complete) {
            tellOnce(doc, state.incompleteTold, IncompleteGroupsMessage, MessageIcon::None);
        }
        const int32_t g = d.groupCount;
        if (!doc.journalWrite(GroupCreated, g)) {
            return false;
        }
        d.groupMembers[g] = std::move(members);
        d.groupNames[g] = state.version < 4       ? state.olderName
                          : !name.empty()         ? std::string(name)
                          : g == state.firstGroup ? state.provisionalName
                                                  : std::string();
        d.groupState[g] = 0;
        ++d.groupCount;
    }
}

// The header and the records; false when the file was not usable.
bool readRecords(CPlandraxDoc& doc, ByteReader& in, ReadingState& state, bool repeating) {
    state.version = transferVersion(in.line(11));
    const auto count = in.number();
    if (state.version == 0 || !count || *count > uint32_t(PLOTMAX)) {
        return false;
    }
    if (state.version >= 2) {
        const auto scale = in.number();
        if (!scale || !acceptScale(doc, *scale)) {
            return false;
        }
    }
    const auto placement = in.number();
    if (!placement || !in.number()) {
        return false;
    }
    if (state.version == 4) {
        state.provisionalName = keptLine(in, MaxNameBytes);
    }
    doc.working.selectionCount = 0;
    state.offset = pasteOffset(doc, *count, repeating);
    if (*placement >= uint32_t(FramePlacementMin)) {
        state.offset = {0, 0};
    }
    return readFigureRecords(doc, in, *count, state) && readGroupRecords(doc, in, state);
}

} // namespace

std::string olderVersionGroupName(const std::string& path, const std::string& partsPath) {
    std::string_view folder = partsPath;
    while (folder.size() > 1 && folder.ends_with('/')) {
        folder.remove_suffix(1);
    }
    std::string_view name = path;
    if (!folder.empty() && name.size() > folder.size() + 1 && name.starts_with(folder) &&
        name[folder.size()] == '/') {
        name.remove_prefix(folder.size() + 1);
        if (name.ends_with(".plb") || name.ends_with(".PLB")) {
            name.remove_suffix(4);
        }
        std::string relative(name);
        std::replace(relative.begin(), relative.end(), '/', '\\');
        return utf8ToCp932(relative);
    }
    return utf8ToCp932(path);
}

int readTransferBytes(CPlandraxDoc& doc, std::string_view bytes, const std::string& path,
                      bool repeating) {
    ReadingState state;
    state.firstSlot = doc.drawing.figureCount;
    state.firstGroup = doc.drawing.groupCount;
    state.olderName = olderVersionGroupName(path, doc.program.partsPath);
    ByteReader in(bytes);
    const bool read = readRecords(doc, in, state, repeating);
    if (doc.drawing.figureCount > state.firstSlot || doc.drawing.groupCount > state.firstGroup) {
        doc.rebuildSlotGroups();
        doc.setModified();
    }
    if (!read) {
        return -1;
    }
    if (doc.program.Settings[SetKeyPointActive] != 0) {
        doc.pointer.pivotFixed = 1;
        doc.pointer.pivotX = doc.program.keyPoint.x;
        doc.pointer.pivotY = doc.program.keyPoint.y;
    }
    return 0;
}

int readTransfer(CPlandraxDoc& doc, const std::string& path, bool repeating) {
    std::string error;
    const auto bytes = readWholeFile(path, error);
    if (!bytes) {
        doc.host.tell("テンポラリファイルが読めません", MessageIcon::Stop);
        return -1;
    }
    return readTransferBytes(doc, *bytes, path, repeating);
}

} // namespace plandrax
