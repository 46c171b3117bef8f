// The pieces of JSON that the drawing summary and the script's "show" both write.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plandrax {

// The figure kinds by their codes, as the JSON names them.
inline constexpr std::array<const char*, 8> KindNames = {
    "NONE", "LINE", "CIRCLE", "ARC", "TEXT", "LWPOLYLINE", "DIMENSION", "SPLINE",
};

// A JSON string of UTF-8 text.
std::string jsonText(std::string_view utf8);

} // namespace plandrax
