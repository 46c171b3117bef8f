// What transfer and part files hold, as both of their readers take it: the version the first
// line names, the placement that marks a sheet frame, and the figure records.
#pragma once

#include "files/byte_reader.h"
#include "model/figure_codec.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace plandrax {

// A placement field above this marks a sheet frame, whose figures keep their sheet positions.
inline constexpr int32_t FramePlacementMin = 5941;
// The highest group number a figure record may carry.
inline constexpr uint32_t FigureRecordGroupMax = 1000;

// The version the first line names, 1 to 4 oldest first, or 0 when it names none.
inline int32_t transferVersion(std::string_view firstLine) {
    constexpr std::array<std::string_view, 4> magics{"PLXYCADTMP", "PLXCADTMP2", "PLXCADTMP3",
                                                     "PLXCADTMP4"};
    for (size_t i = 0; i < magics.size(); ++i) {
        if (firstLine.substr(0, 10) == magics[i]) {
            return int32_t(i) + 1;
        }
    }
    return 0;
}

// The text of the next figure record (its length, its group, then the text); nothing when the
// record is cut short, longer than a figure text may be or of too high a group.
inline std::optional<std::string_view> nextFigureRecord(ByteReader& in) {
    const auto n = in.number();
    const auto g = in.number();
    return n && g && *n < FigureTextLimit && *g <= FigureRecordGroupMax ? in.take(*n)
                                                                        : std::nullopt;
}

} // namespace plandrax
