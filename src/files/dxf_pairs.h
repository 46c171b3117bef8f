// Walking the group-code and value line pairs of one entity text.
#pragma once

#include "model/figure_codec.h"
#include "platform/line_scan.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace plandrax {

struct DxfPair {
    int32_t code;           // the group code (leading digits of the code line)
    std::string_view value; // the value line without its LF
    size_t begin;           // offset of the code line
    size_t end;             // offset just past the value line's LF
};

// Calls `visit` with each pair of an LF-separated entity text, in order. A code line without a
// value line ends the walk.
template <typename Visit> void forEachDxfPair(std::string_view text, Visit visit) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t codeEnd = size_t(findLineFeed(begin + pos, end) - begin);
        if (codeEnd == text.size()) {
            return;
        }
        const size_t valueEnd = size_t(findLineFeed(begin + codeEnd + 1, end) - begin);
        visit(DxfPair{leadingInteger(text.substr(pos, codeEnd - pos)),
                      text.substr(codeEnd + 1, valueEnd - codeEnd - 1), pos,
                      std::min(valueEnd + 1, text.size())});
        pos = valueEnd + 1;
    }
}

} // namespace plandrax
