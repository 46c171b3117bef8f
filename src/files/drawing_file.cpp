// Writing the drawing file: entity section, group list, sheet and trailer lines.
#include "files/drawing_file.h"

#include "files/dxf_full_export.h"
#include "files/dxf_header.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"
#include "platform/little_endian.h"

#include <cstdio>

namespace plandrax {
namespace {

constexpr std::string_view EntitiesStart = "0\nSECTION\n  2\nENTITIES\n";
// The EOF line is where the reader leaves the entity phase; in a native file the binary group list
// starts right after its LF.
constexpr std::string_view EntitiesEnd = "  0\nENDSEC\n  0\nEOF\n";

// The cast keeps the bit pattern, so -1 is written as four FF bytes and the reader's cast back
// gives -1 again.
void putInt(std::string& out, int32_t value) {
    appendUint32Le(out, static_cast<uint32_t>(value));
}

void putLine(std::string& out, const char* format, int32_t number, std::string_view text = {}) {
    // Holds only the formatted number: the longest case, "DY " with an 11-character negative
    // value, takes 15 bytes with its terminator. `text` is appended outside it and may have any
    // length.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, number);
    out.append(buffer).append(text).push_back('\n');
}

// The entity section; `position` receives each written slot's place among the written ones.
void writeEntities(CPlandraxDoc& doc, bool dxf, std::string& out, std::vector<int32_t>& position) {
    out.append(EntitiesStart);
    position.assign(doc.drawing.figureCount, -1);
    int32_t p = 0;
    for (int32_t s = 0; s < doc.drawing.figureCount; ++s) {
        // An empty text (an entity the decoder does not know) writes nothing, so it must take
        // no place either: the group lists are renumbered by these places.
        if (doc.drawing.slotGroup[s] < 0 || doc.drawing.figureTexts[s].empty()) {
            continue;
        }
        // With three slots of which the middle one is deleted, `position` ends as 0, -1, 1.
        position[s] = p++;
        if (!dxf) {
            out.append(doc.drawing.figureTexts[s]);
        } else {
            // The DXF text is encoded anew from working.current, so mpara has to run for this slot
            // first; the native form copies the stored text unchanged.
            doc.mpara(s);
            out.append(encodeFigure(doc.working.current, true));
        }
    }
    out.append(EntitiesEnd);
}

// A live group's member list with slots and groups renumbered. Members that have no new
// number (a deleted figure, a dissolved group) cannot be written and are left out.
std::string renumberedMembers(std::string_view list, const std::vector<int32_t>& position,
                              const std::vector<int32_t>& newGroup) {
    std::string out;
    for (int32_t n : memberValues(list)) {
        // Slots and groups share one number space: a member above GroupIdBase names a group,
        // others a slot. Both ranges are checked before indexing, and a new group number of 0
        // means the group is not written.
        const int32_t h = n - GroupIdBase;
        if (h > 0 && h < GroupTableSize && newGroup[h] > 0) {
            appendMember(out, GroupIdBase + newGroup[h]);
        } else if (n >= 0 && n < static_cast<int32_t>(position.size()) && position[n] >= 0) {
            appendMember(out, position[n]);
        }
    }
    return out;
}

void writeGroups(const CPlandraxDoc& doc, const std::vector<int32_t>& position, std::string& out) {
    // Numbering is a pass of its own because a member list may name a group that comes later in
    // the table. With group 2 dissolved, groups 1 and 3 become 1 and 2.
    std::vector<int32_t> newGroup(GroupTableSize, 0);
    int32_t next = 1;
    for (int32_t g = 1; g < doc.drawing.groupCount; ++g) {
        if (doc.drawing.groupState[g] == 0) {
            newGroup[g] = next++;
        }
    }
    for (int32_t g = 1; g < doc.drawing.groupCount; ++g) {
        if (newGroup[g] > 0) {
            const std::string members =
                renumberedMembers(doc.drawing.groupMembers[g], position, newGroup);
            // The reader takes exactly this many bytes as members, then the name up to the LF. A
            // group left without members still gets its record, with length 0, because the reader
            // numbers groups by their order.
            putInt(out, static_cast<int32_t>(members.size()));
            out.append(members).append(doc.drawing.groupNames[g]).push_back('\n');
        }
    }
    // A negative length ends the list for the reader, so it is written even when there are no
    // groups.
    putInt(out, -1);
}

void writeTrailer(const CPlandraxDoc& doc, std::string& out) {
    // readSheet takes these four in the same order.
    for (int32_t v : {doc.sheet.sheetWidth, doc.sheet.sheetHeight, doc.sheet.paperKind,
                      doc.sheet.scaleDenominator}) {
        putInt(out, v);
    }
    // Stops at the first empty face. The two-digit number and the blank put the name at the fifth
    // character, where the reader looks for it.
    for (int32_t i = 1; i <= FontCount && !doc.drawing.fontFaces[i].empty(); ++i) {
        putLine(out, "F%02d ", i, doc.drawing.fontFaces[i]);
    }
    putLine(out, "DY %d", doc.attributes.dimEndDots);
    putLine(out, "DS %d", doc.attributes.dimTextGap);
    putLine(out, "DH %d", doc.attributes.dimTextHeight);
    // Reading a B0 line switches the background on, so a hidden one must write none of these
    // lines.
    if (doc.sheet.bgShown == 1) {
        out.append("B0 ").append(doc.sheet.bgPath).push_back('\n');
        putLine(out, "B1 %d", doc.sheet.bgRect.left);
        putLine(out, "B2 %d", doc.sheet.bgRect.bottom);
        putLine(out, "B3 %d", doc.sheet.bgRect.right);
        putLine(out, "B4 %d", doc.sheet.bgRect.top);
        putLine(out, "B5 %d", doc.sheet.bgRotation);
        putLine(out, "B6 %d", doc.sheet.bgPale);
    }
}

} // namespace

bool isSheetValid(int32_t width, int32_t height, int32_t paperKind, int32_t scale) {
    return paperKind >= 0 && paperKind <= 5 && width > 0 && width <= 5940 && height > 0 &&
           height <= 5940 && scale >= 1;
}

bool isDxfName(std::string_view fileName) {
    // The length test comes first because `size() - 4` would wrap around for a shorter name.
    return fileName.size() >= 4 && upperAscii(fileName.substr(fileName.size() - 4)) == ".DXF";
}

std::string writeDrawing(CPlandraxDoc& doc, std::string_view fileName, DxfForm dxfForm) {
    const bool dxf = isDxfName(fileName);
    if (dxf && dxfForm == DxfForm::Full) {
        doc.setModified();
        return writeFullDxf(doc);
    }
    std::string out;
    // Only an estimate to avoid repeated growth; the string still grows if the output is longer.
    size_t total = 4096;
    for (int32_t s = 0; s < doc.drawing.figureCount; ++s) {
        total += doc.drawing.figureTexts[s].size();
    }
    out.reserve(total);
    if (dxf) {
        out.append(DxfCodePageHeader).append(doc.drawing.dxfHeader);
    }
    std::vector<int32_t> position;
    // Must run before writeGroups, which renumbers members by the places collected here.
    writeEntities(doc, dxf, out, position);
    doc.setModified();
    if (!dxf) {
        writeGroups(doc, position, out);
        writeTrailer(doc, out);
    }
    return out;
}

} // namespace plandrax
