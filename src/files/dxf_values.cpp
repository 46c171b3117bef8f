// Looking up the group values of one DXF entity text.
#include "files/dxf_values.h"

#include "model/figure_codec.h"

namespace plandrax {

// The view in text_ does not own its characters, so the buffer behind `text` must outlive this
// object.
DxfValues::DxfValues(std::string_view text) : text_(text) {
    pairs_.reserve(24);
    forEachDxfPair(text, [&](const DxfPair& pair) { pairs_.push_back(pair); });
}

// Starts at 1 because pair 0 is the entity type, which type() returns. When a code repeats, the
// first pair wins; pairs() gives the rest.
const DxfPair* DxfValues::find(int32_t code) const {
    for (size_t i = 1; i < pairs_.size(); ++i) {
        if (pairs_[i].code == code) {
            return &pairs_[i];
        }
    }
    return nullptr;
}

// The fallback covers a missing code only; a value that is present goes through leadingDecimal
// whatever it holds.
double DxfValues::number(int32_t code, double fallback) const {
    const DxfPair* pair = find(code);
    return pair != nullptr ? leadingDecimal(pair->value) : fallback;
}

int32_t DxfValues::integer(int32_t code, int32_t fallback) const {
    const DxfPair* pair = find(code);
    return pair != nullptr ? leadingInteger(pair->value) : fallback;
}

std::string_view DxfValues::value(int32_t code) const {
    const DxfPair* pair = find(code);
    return pair != nullptr ? pair->value : std::string_view();
}

} // namespace plandrax
