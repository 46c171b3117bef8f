// The objects of the complete DXF form: dictionaries, layouts, groups and the sheet's record.
#include "files/dxf_full_writer.h"
#include "platform/cp932.h"

#include <functional>

namespace plandrax {
namespace {

// Writes the DXF OBJECTS section from a filled FullDxfWriter: a root dictionary, one GROUP per
// live group, the group and layout dictionaries, two layouts and the sheet's record. The fixed
// objects take their handles from w.handles, so they can refer to each other before they are
// written, while each group draws a new handle as it is written. The groups read w.figures and
// w.position, so both must be complete, entity handles included, before writeObjects runs. Groups
// and the sheet's record also carry pairs behind our application id, from which readFullDxf
// restores them.
void objectStart(DxfOut& out, std::string_view type, uint32_t handle, uint32_t owner) {
    out.text(0, type);
    out.handle(5, handle);
    out.handle(330, owner);
}

// Serves both as a dictionary row and, while groups are being written, as the list of names
// already taken.
struct Entry {
    std::string name;
    uint32_t handle;
};

void dictionary(DxfOut& out, uint32_t handle, uint32_t owner, const std::vector<Entry>& entries) {
    objectStart(out, "DICTIONARY", handle, owner);
    out.text(100, "AcDbDictionary");
    out.integer(281, 1);
    for (const Entry& e : entries) {
        out.text(3, e.name);
        out.handle(350, e.handle);
    }
}

void layout(FullDxfWriter& w, uint32_t handle, std::string_view name, int32_t order,
            uint32_t blockRecord) {
    DxfOut& out = w.out;
    objectStart(out, "LAYOUT", handle, w.handles.layoutDictionary);
    out.text(100, "AcDbPlotSettings");
    out.text(1, "");
    out.text(2, "none_device");
    out.text(4, "");
    out.text(6, "");
    out.integer(70, 688);
    out.integer(72, 1); // millimetres
    out.text(100, "AcDbLayout");
    out.text(1, name);
    out.integer(70, 1);
    out.integer(71, order);
    w.realPoint(10, 0, 0);
    // The upper corner is the sheet at real size: a width of 4200 units at scale 50 gives 210000
    // tenths, or 21000 mm.
    w.length(11, w.doc.sheet.sheetWidth);
    w.length(21, w.doc.sheet.sheetHeight);
    // Coming after the AcDbLayout marker, this 330 names the block record that the layout shows,
    // not the owner that objectStart wrote.
    out.handle(330, blockRecord);
}

// The live groups renumbered 1, 2, 3 ... as the drawing file numbers them; 0 for the others.
std::vector<int32_t> newGroupNumbers(const StoredDrawing& drawing) {
    // Indexed by old group number. With groups 1 to 3 and group 2 not live, the result is 1, 0, 2
    // for them.
    std::vector<int32_t> number(GroupTableSize, 0);
    int32_t next = 1;
    for (int32_t g = 1; g < drawing.groupCount; ++g) {
        if (drawing.groupState[size_t(g)] == 0) {
            number[size_t(g)] = next++;
        }
    }
    return number;
}

// A group name that a dictionary can hold once: the group's own when it is one, else none.
bool isUsableName(std::string_view name, const std::vector<Entry>& taken) {
    // A leading '*' is kept for the generated names, so a user's name can't collide with one of
    // those; a line break would split the value across DXF lines.
    if (name.empty() || name.size() > 255 || name.front() == '*' ||
        name.find_first_of("<>/\\\":;?*|=`\r\n") != std::string_view::npos) {
        return false;
    }
    // Names differing only in ASCII case count as the same, so "Wall" is refused once "WALL" is
    // taken.
    const std::string upper = upperAscii(name);
    for (const Entry& e : taken) {
        if (upperAscii(e.name) == upper) {
            return false;
        }
    }
    return true;
}

struct GroupWriter {
    FullDxfWriter& w;
    std::vector<int32_t> newNumber;
    std::vector<Entry> entries;

    // The entity handles of a group's figures, nested groups' included (each group once).
    void collectHandles(int32_t g, std::vector<uint32_t>& handles, std::vector<bool>& seen) {
        if (g <= 0 || g >= GroupTableSize || seen[size_t(g)]) {
            return;
        }
        // Marked before descending, so groups that contain each other end the recursion.
        seen[size_t(g)] = true;
        for (const int32_t n : memberValues(w.doc.drawing.groupMembers[size_t(g)])) {
            if (n >= GroupIdBase) {
                collectHandles(n - GroupIdBase, handles, seen);
            } else if (n >= 0 && size_t(n) < w.position.size() && w.position[size_t(n)] >= 0) {
                const FullDxfFigure& f = w.figures[size_t(w.position[size_t(n)])];
                // A figure's entities have consecutive handles, and both ends belong to it.
                for (uint32_t h = f.firstHandle; h <= f.lastHandle; ++h) {
                    handles.push_back(h);
                }
            }
        }
    }

    // Members as the drawing file writes them: places of figures and new group numbers.
    std::vector<int32_t> renumbered(int32_t g) const {
        std::vector<int32_t> members;
        for (const int32_t n : memberValues(w.doc.drawing.groupMembers[size_t(g)])) {
            // A figure's slot lies below GroupIdBase and gives a negative h, which sends it to the
            // second branch.
            const int32_t h = n - GroupIdBase;
            if (h > 0 && h < GroupTableSize && newNumber[size_t(h)] > 0) {
                members.push_back(GroupIdBase + newNumber[size_t(h)]);
            } else if (n >= 0 && size_t(n) < w.position.size() && w.position[size_t(n)] >= 0) {
                // The reader counts figures in file order, not by old slot: if slot 7 was the
                // fifth figure written, its member value is 4.
                members.push_back(w.position[size_t(n)]);
            }
        }
        return members;
    }

    void write(int32_t g) {
        DxfOut& out = w.out;
        const std::string_view name = w.doc.drawing.groupNames[size_t(g)];
        const uint32_t handle = out.newHandle();
        // Tested before this group's own entry is added, which would otherwise match itself.
        const bool named = isUsableName(name, entries);
        entries.push_back(
            {named ? std::string(name) : "*A" + std::to_string(newNumber[size_t(g)]), handle});
        objectStart(out, "GROUP", handle, w.handles.groupDictionary);
        out.text(100, "AcDbGroup");
        out.text(300, "");
        out.integer(70, named ? 0 : 1);
        out.integer(71, 1);
        std::vector<uint32_t> handles;
        std::vector<bool> seen(GroupTableSize, false);
        // Other programs get a flat list of entities; the nesting survives only in the 1071 values
        // below.
        collectHandles(g, handles, seen);
        for (const uint32_t h : handles) {
            out.handle(340, h);
        }
        // The reader collects only pairs that follow this id, so members and name must come after
        // it.
        out.text(1001, FullDxfAppId);
        for (const int32_t member : renumbered(g)) {
            out.integer(1071, member);
        }
        // The real name is written even when the dictionary holds a generated one, so it is
        // restored unchanged.
        writeTextChunks(out, 1000, name);
    }
};

// Everything of the drawing file besides figures and groups: the sheet, fonts, dimension
// settings and the background image.
void writeSheetRecord(FullDxfWriter& w) {
    DxfOut& out = w.out;
    const CPlandraxDoc& doc = w.doc;
    objectStart(out, "XRECORD", w.handles.sheetRecord, w.handles.rootDictionary);
    out.text(100, "AcDbXrecord");
    out.integer(280, 1);
    out.text(1, FullDxfAppId);
    // The reader takes the 90 values by position: these seven are 0 to 6, and the background's six
    // are 7 to 12.
    for (const int32_t v : {doc.sheet.sheetWidth, doc.sheet.sheetHeight, doc.sheet.paperKind,
                            doc.sheet.scaleDenominator, doc.attributes.dimEndDots,
                            doc.attributes.dimTextGap, doc.attributes.dimTextHeight}) {
        out.integer(90, v);
    }
    // Stops at the first empty face because the reader numbers faces by order; skipping a gap at 3
    // would turn face 4 into face 3.
    for (int32_t i = 1; i <= FontCount && !doc.drawing.fontFaces[size_t(i)].empty(); ++i) {
        out.text(3, doc.drawing.fontFaces[size_t(i)]);
    }
    if (doc.sheet.bgShown == 1) {
        out.integer(91, 1);
        for (const int32_t v :
             {doc.sheet.bgRect.left, doc.sheet.bgRect.bottom, doc.sheet.bgRect.right,
              doc.sheet.bgRect.top, doc.sheet.bgRotation, doc.sheet.bgPale}) {
            out.integer(90, v);
        }
        writeTextChunks(out, 4, doc.sheet.bgPath);
    }
}

} // namespace

void writeObjects(FullDxfWriter& w) {
    DxfOut& out = w.out;
    const FullDxfHandles& h = w.handles;
    out.text(0, "SECTION");
    out.text(2, "OBJECTS");
    dictionary(out, h.rootDictionary, 0,
               {{"ACAD_GROUP", h.groupDictionary},
                {"ACAD_LAYOUT", h.layoutDictionary},
                {std::string(FullDxfAppId), h.sheetRecord}});
    // The groups before their dictionary, which lists their names and handles.
    GroupWriter writer{w, newGroupNumbers(w.doc.drawing), {}};
    // Ascending order must match newGroupNumbers, since the reader numbers groups as they appear
    // and nested members refer to those numbers.
    for (int32_t g = 1; g < w.doc.drawing.groupCount; ++g) {
        if (writer.newNumber[size_t(g)] > 0) {
            writer.write(g);
        }
    }
    dictionary(out, h.groupDictionary, h.rootDictionary, writer.entries);
    dictionary(out, h.layoutDictionary, h.rootDictionary,
               {{"Model", h.modelLayout}, {"Layout1", h.paperLayout}});
    layout(w, h.modelLayout, "Model", 0, h.modelSpace);
    layout(w, h.paperLayout, "Layout1", 1, h.paperSpace);
    writeSheetRecord(w);
    out.text(0, "ENDSEC");
}

} // namespace plandrax
