// The values of a DXF file's header that decide how its entities are read.
#pragma once

#include "files/dxf_tables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plandrax {

// Written before the document's dxfHeader: names the version and the code page, so that other
// programs read the Shift-JIS texts as such.
inline constexpr std::string_view DxfCodePageHeader =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_932\n"
    "  0\nENDSEC\n";

// The application name of the extended data of our complete DXF form, which carries what the
// entities of other programs cannot hold.
inline constexpr std::string_view FullDxfAppId = "PLANDRAX";

// The limits of a drawing as a DXF header gives them: $LTSCALE and $LIMMAX, whole millimetres.
// These defaults are what a native drawing "has".
struct DxfLimits {
    int32_t ltscale = 1;
    int32_t limmaxX = 270;
    int32_t limmaxY = 210;
};

// Collected while the reader passes the line pairs before the ENTITIES section.
struct DxfHeader {
    DxfLimits limits;
    std::string acadVersion;  // $ACADVER, e.g. "AC1009"
    std::string codePage;     // $DWGCODEPAGE, e.g. "ANSI_932"
    int32_t pairCount = 0;    // line pairs before the ENTITIES section
    bool sectionSeen = false; // a section started: the bytes are a drawing file or DXF
    int32_t insUnits = 0;     // $INSUNITS: the drawing's length unit, 0 when none is named
    DxfTables tables;         // layers and blocks
    bool fullForm = false;    // the APPID table names our application: our complete form

    // Takes one line pair of the header phase; false, without taking it, for the code 2 value
    // "ENTITIES" that ends the phase.
    bool take(int32_t code, std::string_view value);

    // LTSCALE 1 and LIMMAX (270, 210): read as a native drawing, without a fit.
    bool hasNativeLimits() const {
        return limits.ltscale == 1 && limits.limmaxX == 270 && limits.limmaxY == 210;
    }

    // Written by a CAD program: other limits, or sections before the entities (a native file
    // starts with its ENTITIES section).
    bool isForeign() const { return !hasNativeLimits() || pairCount > 1; }

private:
    bool wantLtscale_ = false;
    bool wantLimmaxX_ = false;
    bool wantLimmaxY_ = false;
    bool wantVersion_ = false;
    bool wantCodePage_ = false;
    bool wantUnits_ = false;
    bool inAppId_ = false;
};

// True for a file in binary DXF, which starts with this signature.
inline constexpr std::string_view BinaryDxfSignature = "AutoCAD Binary DXF";
inline bool isBinaryDxf(std::string_view fileStart) {
    return fileStart.starts_with(BinaryDxfSignature);
}

} // namespace plandrax
