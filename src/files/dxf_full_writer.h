// The pieces of the complete DXF form that the sections share: the writer and its handles.
#pragma once

#include "files/dxf_header.h"
#include "files/dxf_out.h"
#include "model/document.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

// The layer of reference lines.
inline constexpr std::string_view ReferenceLayer = "REFERENCE";

// A written figure: its record, the handles of the entities it became (its own entity first)
// and, for a dimension, the handle of its geometry block's record.
struct FullDxfFigure {
    Figure figure;
    uint32_t firstHandle = 0;
    uint32_t lastHandle = 0;
    uint32_t blockRecord = 0;
    std::string blockName;
};

// The handles that tables, blocks, entities and objects refer to across sections.
struct FullDxfHandles {
    uint32_t blockRecordTable = 0;
    uint32_t modelSpace = 0; // block records
    uint32_t paperSpace = 0;
    uint32_t rootDictionary = 0;
    uint32_t groupDictionary = 0;
    uint32_t layoutDictionary = 0;
    uint32_t modelLayout = 0;
    uint32_t paperLayout = 0;
    uint32_t sheetRecord = 0;
};

struct FullDxfWriter {
    const CPlandraxDoc& doc;
    DxfOut& out;
    int64_t scale; // the drawing's scale denominator: sheet units x scale = tenths of real mm
    FullDxfHandles handles;
    std::vector<FullDxfFigure> figures;
    std::vector<int32_t> position; // of each slot among the written figures, -1 when not written
    std::vector<std::string> styleOfFont; // entries 1..20: the STYLE of each font's face

    // A sheet length at real size, in millimetres.
    void length(int code, int64_t sheetUnits) { out.tenths(code, sheetUnits * scale); }
    // A point in the plane: its z is left out, which readers take as 0.
    void point(int code, int64_t x, int64_t y) {
        length(code, x);
        length(code + 10, y);
    }
    void realPoint(int code, double x, double y) {
        out.real(code, x);
        out.real(code + 10, y);
    }
};

// The entity section's entities of one figure, owned by `owner`; a dimension's geometry goes to
// its block (writeDimensionBlock).
void writeFigureEntities(FullDxfWriter& w, FullDxfFigure& written, uint32_t owner);
void writeDimensionBlock(FullDxfWriter& w, const FullDxfFigure& dimension);

// The OBJECTS section: dictionaries, layouts, the groups and the record of the sheet.
void writeObjects(FullDxfWriter& w);

// The extended data that restores the figure exactly.
void writeFigureData(DxfOut& out, const Figure& f);
// A CP932 text as extended-data strings of `code`, each below the 255 bytes they may hold.
void writeTextChunks(DxfOut& out, int code, std::string_view text);

} // namespace plandrax
