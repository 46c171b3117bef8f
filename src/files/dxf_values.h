// The group values of one DXF entity text, looked up by group code.
#pragma once

#include "files/dxf_pairs.h"
#include "files/dxf_shape.h"

#include <span>
#include <string_view>
#include <vector>

namespace plandrax {

class DxfValues {
public:
    explicit DxfValues(std::string_view text);
    // The values of `text` whose pairs, as forEachDxfPair splits them, are already known.
    DxfValues(std::string_view text, std::span<const DxfPair> pairs)
        : text_(text), pairs_(pairs.begin(), pairs.end()) {}

    // The entity type: the value of the first pair.
    std::string_view type() const { return pairs_.empty() ? std::string_view() : pairs_[0].value; }
    std::span<const DxfPair> pairs() const { return {pairs_.data(), pairs_.size()}; }
    std::string_view text() const { return text_; }

    bool has(int32_t code) const { return find(code) != nullptr; }
    // The first value of `code`, or `fallback` when the entity has none.
    double number(int32_t code, double fallback = 0.0) const;
    int32_t integer(int32_t code, int32_t fallback = 0) const;
    std::string_view value(int32_t code) const;
    // The point of codes (xCode, xCode + 10).
    DxfPoint point(int32_t xCode) const { return {number(xCode), number(xCode + 10)}; }

private:
    const DxfPair* find(int32_t code) const;

    std::string_view text_;
    std::vector<DxfPair> pairs_;
};

} // namespace plandrax
