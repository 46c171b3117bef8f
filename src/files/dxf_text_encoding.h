// The text encoding of a DXF file from another program, and the conversion of its texts to CP932.
#pragma once

#include "files/dxf_header.h"

#include <string>
#include <string_view>

namespace plandrax {

// How the texts of a DXF file are encoded.
struct DxfTextEncoding {
    // iconv name of the file's encoding; empty when its texts are CP932 bytes already (code page
    // ANSI_932, or none named).
    std::string fromCode;
    // Texts may hold \U+XXXX escapes for characters outside the code page.
    bool unicodeEscapes = false;
};

// AC1021 (AutoCAD 2007) and later hold UTF-8 texts; earlier versions hold texts in the code page
// that $DWGCODEPAGE names. A native drawing's texts are CP932 without escapes.
DxfTextEncoding dxfTextEncoding(const DxfHeader& header);

// The iconv name of a $DWGCODEPAGE value ("ANSI_1252" → "CP1252", "DOS850" → "CP850",
// "ISO8859-5" → "ISO-8859-5"); empty for the Japanese code page and for names we do not know.
std::string iconvCodePage(std::string_view dwgCodePage);

// A text in the file's encoding as CP932: converted first, then its escapes decoded.
std::string textToCp932(std::string_view value, const DxfTextEncoding& encoding);

// Converts the values of the text groups (code 1) of one entity text to CP932.
void convertEntityTexts(std::string& entity, const DxfTextEncoding& encoding);

} // namespace plandrax
