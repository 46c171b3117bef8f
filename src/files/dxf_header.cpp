// Collecting $LTSCALE, $LIMMAX, $ACADVER and $DWGCODEPAGE from the lines before the entities.
#include "files/dxf_header.h"

#include "model/figure_codec.h"

#include <utility>

namespace plandrax {

namespace {

// Takes the value of a pair that a header variable was waiting for.
template <typename T> void takeWanted(bool& wanted, T& target, T value) {
    target = std::move(value);
    wanted = false;
}

} // namespace

// The order of the pairs matters: a code 9 name arms a flag, and a later pair with the matching
// code delivers the value and clears it.
bool DxfHeader::take(int32_t code, std::string_view value) {
    // Tested before counting, so a native file, whose one earlier pair is 0/SECTION, ends with
    // pairCount 1 and isForeign() can ask for more than 1.
    if (code == 2 && value == "ENTITIES") {
        tables.finish();
        return false;
    }
    ++pairCount;
    tables.take(code, value);
    sectionSeen = sectionSeen || (code == 0 && value == "SECTION");
    if (code == 0) {
        // Each code 0 pair starts a new record, so a name under code 2 counts only inside an APPID
        // record.
        inAppId_ = value == "APPID";
    } else if (code == 2 && inAppId_ && value == FullDxfAppId) {
        fullForm = true;
    }
    if (code == 9) {
        // These three stay armed across later variable names until their value comes; $LIMMAX
        // needs two flags because codes 10 and 20 arrive as separate pairs.
        wantLtscale_ = wantLtscale_ || value == "$LTSCALE";
        wantLimmaxX_ = wantLimmaxX_ || value == "$LIMMAX";
        wantLimmaxY_ = wantLimmaxY_ || value == "$LIMMAX";
        // Unlike the limits, these lapse at the next code 9, so a variable without its value
        // cannot pick up another's.
        wantVersion_ = value == "$ACADVER";
        wantCodePage_ = value == "$DWGCODEPAGE";
        wantUnits_ = value == "$INSUNITS";
    } else if (code == 40 && wantLtscale_) {
        takeWanted(wantLtscale_, limits.ltscale, leadingInteger(value));
    } else if (code == 10 && wantLimmaxX_) {
        takeWanted(wantLimmaxX_, limits.limmaxX, leadingInteger(value));
    } else if (code == 20 && wantLimmaxY_) {
        takeWanted(wantLimmaxY_, limits.limmaxY, leadingInteger(value));
    } else if (code == 1 && wantVersion_) {
        takeWanted(wantVersion_, acadVersion, std::string(value));
    } else if (code == 70 && wantUnits_) {
        takeWanted(wantUnits_, insUnits, leadingInteger(value));
    } else if (code == 3 && wantCodePage_) {
        takeWanted(wantCodePage_, codePage, std::string(value));
    }
    return true;
}

} // namespace plandrax
