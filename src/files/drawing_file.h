// The drawing file: writing a document as bytes and reading it back.
#pragma once

#include "files/dxf_not_imported.h"
#include "model/document.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plandrax {

// What reading found besides the figures.
struct DrawingReadResult {
    // The header named a DXF drawing ($LTSCALE and $LIMMAX other than 1 and 270 x 210): its
    // entities were fitted to the sheet and the trailer is not read.
    bool dxf = false;
    int32_t ltscale = 1;
    int32_t limmaxX = 270;
    int32_t limmaxY = 210;
    // Figures of a DXF file that the fit to the sheet dropped.
    int32_t dxfDropped = 0;
    // Entities beyond the figure table, not read.
    int32_t overflowFigures = 0;
    // Entities of a DXF file from another program that did not become figures, by type.
    DxfNotImported notImported;
    // The file was damaged; reading stopped at the damage and the user was told.
    bool damaged = false;
    // The file is a binary DXF, which is not read; the user was told.
    bool refused = false;
    // No section was found: the bytes are neither a drawing file nor a DXF file (empty, text
    // or binary of another kind). They are read as a damaged file all the same.
    bool notDrawing = false;
};

// Told, after the file's path, when a binary DXF file is opened.
inline constexpr std::string_view BinaryDxfRefusal =
    " はバイナリ形式のDXFファイルなので読み込めません。\nテキスト形式(ASCII)のDXFファイルで"
    "保存し直してから開いて下さい。";

// The two forms of a DXF file we write: the minimal one of the entities alone, and the complete
// one that other programs show as we draw and that reads back as the same drawing.
enum class DxfForm { Minimal, Full };

// True for a sheet the program can show: a paper kind 0..5, a size within the largest sheet and
// a scale of at least 1 (a smaller one would divide by zero later).
bool isSheetValid(int32_t width, int32_t height, int32_t paperKind, int32_t scale);

// True when the last four characters of `fileName`, upper-cased, are ".DXF".
bool isDxfName(std::string_view fileName);

// The file bytes of the document: the native form, or for a DXF name the DXF form `dxfForm`.
// Marks the document modified (the save clears the mark).
std::string writeDrawing(CPlandraxDoc& doc, std::string_view fileName,
                         DxfForm dxfForm = DxfForm::Minimal);

// Tells the user how many entities did not fit the figure table, when any did not.
void tellOverflow(CPlandraxDoc& doc, int32_t overflowFigures);

// Reads file bytes into a freshly constructed document. No input reads beyond `bytes`.
DrawingReadResult readDrawing(CPlandraxDoc& doc, std::string_view bytes, std::string_view fileName);

} // namespace plandrax
