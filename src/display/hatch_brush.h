// The brush of a hatch code: colour in bits 12..15, pattern in bits 8..11.
#pragma once

#include "platform/surface.h"

#include <cstdint>

namespace plandrax {

// The solid black fill; codes 0 and 1 mean no fill.
inline constexpr int32_t HatchBlackFill = 0x5701;

constexpr bool hatchFills(int32_t code) {
    return code >= 2;
}

// The brush for a hatch code. `pale` gives the light colours used for ordinary figures while
// reference lines are edited (the black fill becomes light grey).
Brush hatchBrush(int32_t code, bool pale);

} // namespace plandrax
