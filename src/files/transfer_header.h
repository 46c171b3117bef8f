// What the first fields of a transfer or part file tell: the version its first line names, and
// the placement that marks a sheet frame.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace plandrax {

// A placement field above this marks a sheet frame, whose figures keep their sheet positions.
inline constexpr int32_t FramePlacementMin = 5941;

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

} // namespace plandrax
