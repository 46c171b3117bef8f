// Writing the transfer file: the selection with its groups, relative to the pivot.
#include "files/transfer_file.h"

#include "files/byte_reader.h"
#include "files/safe_save.h"
#include "model/figure_codec.h"
#include "platform/user_folders.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace plandrax {
namespace {

constexpr std::string_view TransferMagic = "PLXCADTMP4\n";
constexpr std::string_view SectionMark = "BLOCKDATA\n";

// The live group a member value names, or 0.
int32_t nestedGroup(int32_t value) {
    const int32_t h = value - GroupIdBase;
    return h > 0 && h < GroupTableSize ? h : 0;
}

// Marks g and every live group nested in it (nested groups are older: a member naming a newer
// group is damage and is not followed).
void markGroup(CPlandraxDoc& doc, int32_t g) {
    auto& mark = doc.transfer.groupMark;
    if (g <= 0 || g >= GroupTableSize || mark[g] != 0 || doc.drawing.groupState[g] < 0) {
        return;
    }
    mark[g] = -1;
    for (int32_t n : memberValues(doc.drawing.groupMembers[g])) {
        if (const int32_t h = nestedGroup(n); h > 0 && h < g) {
            markGroup(doc, h);
        }
    }
}

// The member list of g as the file holds it: written figures by their record index, written
// groups by GroupIdBase + their file number. Members not written are left out.
std::string fileMembers(const CPlandraxDoc& doc, int32_t g) {
    const auto& t = doc.transfer;
    std::string list;
    for (int32_t n : memberValues(doc.drawing.groupMembers[g])) {
        if (const int32_t h = nestedGroup(n); h > 0) {
            if (t.groupMark[h] > 0) {
                appendMember(list, GroupIdBase + t.groupMark[h]);
            }
        } else if (n >= 0 && n < PLOTMAX && t.slotRemap[n] >= 0) {
            appendMember(list, t.slotRemap[n]);
        }
    }
    return list;
}

// Marks the groups of the selected figures and numbers them 1, 2, ... in increasing drawing
// order; a marked group that reaches no written figure gets no number (an empty group record
// would end the file's group list). Returns the numbered groups.
std::vector<int32_t> numberGroups(CPlandraxDoc& doc) {
    auto& t = doc.transfer;
    t.groupMark.fill(0);
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        const int32_t s = doc.working.selection[i].slot;
        if (s >= 0 && s < PLOTMAX) {
            markGroup(doc, doc.drawing.slotGroup[s]);
        }
    }
    std::vector<int32_t> written;
    for (int32_t g = 1; g < GroupTableSize; ++g) {
        if (t.groupMark[g] != 0) {
            t.groupMark[g] = fileMembers(doc, g).empty() ? 0 : int32_t(written.size()) + 1;
            if (t.groupMark[g] > 0) {
                written.push_back(g);
            }
        }
    }
    return written;
}

void appendFigureRecords(CPlandraxDoc& doc, std::string& out) {
    auto& t = doc.transfer;
    const Point pivot{doc.pointer.pivotX, doc.pointer.pivotY};
    for (int32_t j = 0; j < doc.working.selectionCount; ++j) {
        Figure f = doc.working.selection[j];
        for (auto [x, y] :
             {std::pair{&f.x1, &f.y1}, {&f.x2, &f.y2}, {&f.x3, &f.y3}, {&f.x4, &f.y4}}) {
            const Point p = Point{*x, *y} - pivot;
            *x = p.x;
            *y = p.y;
        }
        const std::string text = encodeFigure(f, false);
        const int32_t s = f.slot;
        const int32_t g = s >= 0 && s < PLOTMAX ? doc.drawing.slotGroup[s] : 0;
        appendUint16Be(out, int64_t(text.size()));
        appendUint16Be(out, g > 0 && g < GroupTableSize ? t.groupMark[g] : 0);
        out += text;
    }
}

void appendGroupRecords(const CPlandraxDoc& doc, const std::vector<int32_t>& groups,
                        std::string& out) {
    out += SectionMark;
    for (int32_t g : groups) {
        std::string list = fileMembers(doc, g);
        list.resize(std::min(list.size(), MemberListMaxBytes));
        appendUint16Be(out, int64_t(list.size()));
        out += list;
        const std::string& name = doc.drawing.groupNames[g];
        out += std::string_view(name).substr(0, name.find('\n'));
        out += '\n';
    }
    appendUint16Be(out, 0);
}

// The selection as the stored figures give it: the copies were written unshifted, so only their
// marked points go.
void unmarkSelection(CPlandraxDoc& doc) {
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        doc.working.selection[i].pinkMask = 0;
    }
}

} // namespace

std::optional<std::string> transferPath() {
    const auto folder = privateTempFolder();
    if (!folder) {
        return std::nullopt;
    }
    return *folder + "/" + std::string(TransferFileName);
}

std::string transferBytes(CPlandraxDoc& doc, bool sheetFrame) {
    auto& t = doc.transfer;
    t.slotRemap.fill(-1);
    for (int32_t j = 0; j < doc.working.selectionCount; ++j) {
        if (const int32_t s = doc.working.selection[j].slot; s >= 0 && s < PLOTMAX) {
            t.slotRemap[s] = j;
        }
    }
    const std::vector<int32_t> groups = numberGroups(doc);
    std::string out(TransferMagic);
    appendUint16Be(out, doc.working.selectionCount);
    appendUint16Be(out, doc.sheet.scaleDenominator);
    appendUint16Be(out, sheetFrame ? SheetFramePlacement : 0);
    appendUint16Be(out, 0);
    out += '\n';
    appendFigureRecords(doc, out);
    appendGroupRecords(doc, groups, out);
    unmarkSelection(doc);
    return out;
}

bool writeTransfer(CPlandraxDoc& doc, const std::string& path, bool sheetFrame) {
    if (doc.working.selectionCount == 0) {
        return false;
    }
    doc.rikset();
    const std::string bytes = transferBytes(doc, sheetFrame);
    if (safeSave(path, bytes)) {
        doc.host.tell(TransferUnwritableMessage, MessageIcon::Stop);
        return false;
    }
    return true;
}

} // namespace plandrax
