// Writing the complete DXF form: header, tables, blocks, entities and objects.
#include "files/dxf_full_export.h"

#include "display/figure_painter.h"
#include "files/dxf_full_writer.h"
#include "model/figure_codec.h"

#include <algorithm>

namespace plandrax {
namespace {

// Builds the body of the file in one DxfOut and puts the header in front of it last. The stages
// share a FullDxfWriter: figures are decoded into it first, the tables add style names and
// dimension block records to it, and the blocks and entities then refer to these by name or
// handle. The order of stages therefore matters, as each reads what an earlier one stored. Handles
// come from the body's DxfOut alone, so its counter ends at the seed that the header states.
void section(DxfOut& out, std::string_view name) {
    out.text(0, "SECTION");
    out.text(2, name);
}

void endSection(DxfOut& out) {
    out.text(0, "ENDSEC");
}

// The figures that are written, decoded, with their places among them.
void collectFigures(FullDxfWriter& w) {
    const StoredDrawing& drawing = w.doc.drawing;
    // Slots that are not written keep -1. With slots 0 and 2 written and slot 1 empty, the
    // positions become 0, -1, 1.
    w.position.assign(size_t(drawing.figureCount), -1);
    w.figures.reserve(size_t(drawing.figureCount));
    for (int32_t s = 0; s < drawing.figureCount; ++s) {
        // A slot with a negative group or an empty text is passed over before decoding.
        if (drawing.slotGroup[s] < 0 || drawing.figureTexts[s].empty()) {
            continue;
        }
        FullDxfFigure written;
        if (decodeFigure(drawing.figureTexts[s], written.figure) == KindNone) {
            continue;
        }
        // The index is taken before the push, so it is the place the figure is about to get.
        w.position[size_t(s)] = int32_t(w.figures.size());
        w.figures.push_back(std::move(written));
    }
}

// ---- Tables ----

uint32_t tableStart(DxfOut& out, std::string_view name, int32_t count) {
    // The handle is returned because each record of the table names it as its owner in group 330;
    // the table itself has owner 0.
    const uint32_t h = out.newHandle();
    out.text(0, "TABLE");
    out.text(2, name);
    out.handle(5, h);
    out.handle(330, 0);
    out.text(100, "AcDbSymbolTable");
    out.integer(70, count);
    return h;
}

// Writes the groups that records of every table share and leaves the record open, so the caller
// adds the groups of its own type right after. DIMSTYLE records carry their handle in group 105,
// where the other types use 5.
void recordStart(DxfOut& out, std::string_view type, uint32_t table, std::string_view subclass,
                 std::string_view name) {
    out.text(0, type);
    out.handle(type == "DIMSTYLE" ? 105 : 5, out.newHandle());
    out.handle(330, table);
    out.text(100, "AcDbSymbolTableRecord");
    out.text(100, subclass);
    out.text(2, name);
    out.integer(70, 0);
}

void writeViewports(FullDxfWriter& w) {
    DxfOut& out = w.out;
    const uint32_t table = tableStart(out, "VPORT", 1);
    recordStart(out, "VPORT", table, "AcDbViewportTableRecord", "*ACTIVE");
    out.text(10, "0.0");
    out.text(20, "0.0");
    out.text(11, "1.0");
    out.text(21, "1.0");
    // The view is centred on the sheet and as high as the sheet, so the drawing opens with the
    // whole sheet in view. The halves are whole sheet units: a width of 4201 gives 2100.
    w.length(12, w.doc.sheet.sheetWidth / 2);
    w.length(22, w.doc.sheet.sheetHeight / 2);
    w.length(40, w.doc.sheet.sheetHeight);
    // The aspect ratio of the view; the lower bound of 1 keeps a sheet height of 0 from dividing
    // by zero.
    out.real(41, double(w.doc.sheet.sheetWidth) / std::max(w.doc.sheet.sheetHeight, 1), 6);
    out.text(0, "ENDTAB");
}

void writeLineTypes(FullDxfWriter& w) {
    DxfOut& out = w.out;
    // Three fixed names and the types 2 to 5 make seven records; the count must change with either
    // loop.
    const uint32_t table = tableStart(out, "LTYPE", 7);
    for (const std::string_view name : {"ByBlock", "ByLayer", "CONTINUOUS"}) {
        recordStart(out, "LTYPE", table, "AcDbLinetypeTableRecord", name);
        out.text(3, name == "CONTINUOUS" ? "Solid line" : "");
        out.integer(72, 65);
        out.integer(73, 0);
        out.text(40, "0.0");
    }
    // The dashes of the painter at the print size: sheet units times the scale.
    const DashTable dashes = fillDashTable();
    for (int32_t type = 2; type <= 5; ++type) {
        // The dash table starts at type 2, so type 2 reads index 0 and type 5 index 3.
        const auto& lengths = dashes.lengths[size_t(type - 2)];
        const int32_t count = dashes.counts[size_t(type - 2)];
        int64_t total = 0;
        for (int32_t i = 0; i < count; ++i) {
            total += lengths[size_t(i)];
        }
        recordStart(out, "LTYPE", table, "AcDbLinetypeTableRecord", lineTypeName(type));
        out.text(3, "");
        out.integer(72, 65);
        out.integer(73, count);
        w.length(40, total);
        for (int32_t i = 0; i < count; ++i) {
            // DXF tells dashes from gaps by sign: even places are drawn and positive, odd ones are
            // gaps and negative. Lengths 30, 10 go out as 30, -10 times the scale, while the total
            // in group 40 adds both as positive, 40.
            w.length(49, i % 2 == 0 ? lengths[size_t(i)] : -lengths[size_t(i)]);
            out.integer(74, 0);
        }
    }
    out.text(0, "ENDTAB");
}

void writeLayers(FullDxfWriter& w) {
    DxfOut& out = w.out;
    const uint32_t table = tableStart(out, "LAYER", 2);
    // Figures with a nonzero refLine go on the second layer and all others on "0", as entityHead
    // chooses.
    for (const auto& [name, colour] : {std::pair{std::string_view("0"), 7}, {ReferenceLayer, 1}}) {
        recordStart(out, "LAYER", table, "AcDbLayerTableRecord", name);
        out.integer(62, colour);
        out.text(6, "CONTINUOUS");
        // -3 stands for the default lineweight; entities state their own in group 370.
        out.integer(370, -3);
        out.handle(390, 0);
    }
    out.text(0, "ENDTAB");
}

// A table name made of the face: the characters table names may not hold become "_".
std::string styleName(std::string_view face) {
    std::string name(face);
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // These are the CP932 lead bytes. A trail byte may equal an ASCII character such as the
        // backslash, as in 0x95 0x5C, and replacing it would break the character, so both bytes
        // are skipped. Half-width katakana, 0xA1 to 0xDF, are single bytes and stay as they are.
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            ++i; // the trail byte of a double-byte character
        } else if (std::string_view("<>/\\\":;?*|=`").find(char(c)) != std::string_view::npos) {
            name[i] = '_';
        }
    }
    return name;
}

void writeStyles(FullDxfWriter& w) {
    DxfOut& out = w.out;
    std::vector<std::string> names{"Standard"};
    // Fonts count from 1, so entry 0 stays empty. An empty entry makes styleOf fall back to
    // "Standard", which is why this must run before any text entity is written.
    w.styleOfFont.assign(FontCount + 1, std::string());
    // The first empty face ends the list; faces after it get no style.
    for (int32_t i = 1; i <= FontCount && !w.doc.drawing.fontFaces[size_t(i)].empty(); ++i) {
        const std::string name = styleName(w.doc.drawing.fontFaces[size_t(i)]);
        w.styleOfFont[size_t(i)] = name;
        // Different faces can give the same name, "A/B" and "A:B" both "A_B". They then share one
        // record, as a table must not hold a name twice.
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    const uint32_t table = tableStart(out, "STYLE", int32_t(names.size()));
    for (const std::string& name : names) {
        recordStart(out, "STYLE", table, "AcDbTextStyleTableRecord", name);
        out.text(40, "0.0");
        out.text(41, "1.0");
        out.text(50, "0.0");
        out.integer(71, 0);
        out.text(42, "2.5");
        out.text(3, name == "Standard" ? std::string_view("txt") : std::string_view(name));
        out.text(4, "");
    }
    out.text(0, "ENDTAB");
}

void emptyTable(DxfOut& out, std::string_view name) {
    tableStart(out, name, 0);
    out.text(0, "ENDTAB");
}

void writeAppIds(DxfOut& out) {
    // An application name must be registered here before entities may carry extended data under it
    // in group 1001.
    const uint32_t table = tableStart(out, "APPID", 2);
    for (const std::string_view name : {std::string_view("ACAD"), FullDxfAppId}) {
        recordStart(out, "APPID", table, "AcDbRegAppTableRecord", name);
    }
    out.text(0, "ENDTAB");
}

// The dimension style of the drawing's dimensions, so that programs that draw dimensions anew
// give them our sizes.
void writeDimensionStyles(FullDxfWriter& w) {
    DxfOut& out = w.out;
    const uint32_t table = tableStart(out, "DIMSTYLE", 1);
    out.text(100, "AcDbDimStyleTable");
    recordStart(out, "DIMSTYLE", table, "AcDbDimStyleTableRecord", "Standard");
    // The sizes below are already multiplied by the drawing scale, so an overall scale other than
    // 1 would enlarge them twice. The same sizes stand in headerSection and must be kept equal.
    out.text(40, "1.0"); // overall scale
    w.length(41, 20);    // arrow size
    w.length(42, 10);    // extension line offset
    w.length(44, 10);    // extension beyond the dimension line
    w.length(140, w.doc.attributes.dimTextHeight);
    w.length(147, 5); // text gap
    out.integer(73, 0);
    out.integer(74, 0);
    out.integer(77, 0);
    out.text(0, "ENDTAB");
}

void writeBlockRecords(FullDxfWriter& w) {
    DxfOut& out = w.out;
    // Starts with the model and paper space. The table states its count ahead of its records, so
    // the dimensions are counted in a pass of their own.
    int32_t count = 2;
    for (const FullDxfFigure& f : w.figures) {
        count += f.figure.kind == KindDimension ? 1 : 0;
    }
    const uint32_t table = tableStart(out, "BLOCK_RECORD", count);
    w.handles.blockRecordTable = table;
    auto record = [&](std::string_view name, uint32_t handle, uint32_t layout) {
        out.text(0, "BLOCK_RECORD");
        out.handle(5, handle);
        out.handle(330, table);
        out.text(100, "AcDbSymbolTableRecord");
        out.text(100, "AcDbBlockTableRecord");
        out.text(2, name);
        out.handle(340, layout);
    };
    record("*Model_Space", w.handles.modelSpace, w.handles.modelLayout);
    record("*Paper_Space", w.handles.paperSpace, w.handles.paperLayout);
    int32_t n = 0;
    for (FullDxfFigure& f : w.figures) {
        if (f.figure.kind == KindDimension) {
            // Handle and name are kept in the figure: writeBlocks defines the block under them,
            // and the DIMENSION entity refers to the name. Numbers follow the dimensions alone,
            // "*D1", "*D2", whatever figures lie between. Such a block has no layout, hence the 0.
            f.blockRecord = out.newHandle();
            f.blockName = "*D" + std::to_string(++n);
            record(f.blockName, f.blockRecord, 0);
        }
    }
    out.text(0, "ENDTAB");
}

void writeTables(FullDxfWriter& w) {
    DxfOut& out = w.out;
    section(out, "TABLES");
    writeViewports(w);
    writeLineTypes(w);
    writeLayers(w);
    writeStyles(w);
    emptyTable(out, "VIEW");
    emptyTable(out, "UCS");
    writeAppIds(out);
    writeDimensionStyles(w);
    writeBlockRecords(w);
    endSection(out);
}

// ---- Blocks and entities ----

// The common start of a BLOCK and its ENDBLK.
void blockMark(DxfOut& out, std::string_view type, uint32_t record, bool paper,
               std::string_view subclass) {
    out.text(0, type);
    out.handle(5, out.newHandle());
    out.handle(330, record);
    out.text(100, "AcDbEntity");
    if (paper) {
        // Group 67 marks what belongs to paper space.
        out.integer(67, 1);
    }
    out.text(8, "0");
    out.text(100, subclass);
}

void block(FullDxfWriter& w, std::string_view name, uint32_t record, bool paper,
           const FullDxfFigure* dimension) {
    DxfOut& out = w.out;
    blockMark(out, "BLOCK", record, paper, "AcDbBlockBegin");
    out.text(2, name);
    // Flag 1 marks an anonymous block, one that a program generated, as the dimension blocks are.
    out.integer(70, dimension != nullptr ? 1 : 0);
    w.realPoint(10, 0, 0);
    out.text(3, name);
    out.text(1, "");
    // The two space blocks stay empty; the figures of the model space stand in the ENTITIES
    // section.
    if (dimension != nullptr) {
        writeDimensionBlock(w, *dimension);
    }
    blockMark(out, "ENDBLK", record, paper, "AcDbBlockEnd");
}

void writeBlocks(FullDxfWriter& w) {
    section(w.out, "BLOCKS");
    block(w, "*Model_Space", w.handles.modelSpace, false, nullptr);
    block(w, "*Paper_Space", w.handles.paperSpace, true, nullptr);
    for (const FullDxfFigure& f : w.figures) {
        if (f.figure.kind == KindDimension) {
            block(w, f.blockName, f.blockRecord, false, &f);
        }
    }
    endSection(w.out);
}

void writeEntities(FullDxfWriter& w) {
    section(w.out, "ENTITIES");
    // Not const, because writeFigureEntities stores the first and last handle of each figure in
    // it.
    for (FullDxfFigure& f : w.figures) {
        writeFigureEntities(w, f, w.handles.modelSpace);
    }
    endSection(w.out);
}

// ---- Header ----

void headerVariable(DxfOut& out, std::string_view name) {
    out.text(9, name);
}

std::string headerSection(const FullDxfWriter& w, uint32_t seed) {
    // A separate DxfOut, since the header is made after the body. No handle may be drawn from it:
    // its counter knows nothing of those in the body.
    DxfOut out;
    const int64_t scale = w.scale;
    section(out, "HEADER");
    headerVariable(out, "$ACADVER");
    // AC1015 is the AutoCAD 2000 format, which calls for the handles, owners and subclass markers
    // written throughout.
    out.text(1, "AC1015");
    headerVariable(out, "$DWGCODEPAGE");
    out.text(3, "ANSI_932");
    headerVariable(out, "$HANDSEED");
    out.handle(5, seed);
    headerVariable(out, "$INSUNITS");
    // 4 declares the drawing unit as millimetres, and $MEASUREMENT 1 below picks metric patterns
    // and line types.
    out.integer(70, 4);
    headerVariable(out, "$MEASUREMENT");
    out.integer(70, 1);
    headerVariable(out, "$LTSCALE");
    out.text(40, "1.0");
    headerVariable(out, "$LWDISPLAY");
    out.integer(290, 1);
    for (const auto& [name, x, y] :
         {std::tuple{"$LIMMIN", 0, 0},
          {"$LIMMAX", w.doc.sheet.sheetWidth, w.doc.sheet.sheetHeight}}) {
        headerVariable(out, name);
        // Sheet units are tenths of a millimetre, so the product is in tenths of a real one: a
        // width of 4200 at 1:50 gives 210000, that is 21000 mm. It is widened to 64 bits first so
        // that large scales do not overflow.
        out.tenths(10, int64_t(x) * scale);
        out.tenths(20, int64_t(y) * scale);
    }
    headerVariable(out, "$DIMSTYLE");
    out.text(2, "Standard");
    // The sizes of the dimension style again, for programs that take them from the header.
    for (const auto& [name, sheetUnits] : {std::pair{"$DIMASZ", 20},
                                           {"$DIMEXO", 10},
                                           {"$DIMEXE", 10},
                                           {"$DIMTXT", w.doc.attributes.dimTextHeight},
                                           {"$DIMGAP", 5}}) {
        headerVariable(out, name);
        out.tenths(40, int64_t(sheetUnits) * scale);
    }
    headerVariable(out, "$DIMSCALE");
    out.text(40, "1.0");
    headerVariable(out, "$TEXTSTYLE");
    out.text(7, "Standard");
    headerVariable(out, "$CLAYER");
    out.text(8, "0");
    endSection(out);
    section(out, "CLASSES");
    endSection(out);
    return out.take();
}

} // namespace

std::string writeFullDxf(const CPlandraxDoc& doc) {
    DxfOut out;
    // A rough guess of the size that spares repeated growth; it sets no limit.
    out.reserve(size_t(doc.drawing.figureCount) * 700 + 16384);
    // A scale denominator below 1 counts as 1, as a 0 would collapse every length to nothing.
    FullDxfWriter w{doc, out, std::max<int64_t>(doc.sheet.scaleDenominator, 1), {}, {}, {}, {}};
    collectFigures(w);
    FullDxfHandles& h = w.handles;
    // These handles are drawn before anything is written because objects refer to each other ahead
    // of their own place in the file: the block records already name the layouts.
    for (uint32_t* handle : {&h.modelSpace, &h.paperSpace, &h.rootDictionary, &h.groupDictionary,
                             &h.layoutDictionary, &h.modelLayout, &h.paperLayout, &h.sheetRecord}) {
        *handle = out.newHandle();
    }
    writeTables(w);
    writeBlocks(w);
    writeEntities(w);
    writeObjects(w);
    out.text(0, "EOF");
    // The header names the first free handle, known only now; the body has room for it.
    std::string file = out.take();
    // The seed is read after the last stage that can draw a handle, so it lies above every handle
    // in the body.
    file.insert(0, headerSection(w, out.handleSeed()));
    return file;
}

} // namespace plandrax
