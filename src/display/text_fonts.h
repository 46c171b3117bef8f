// Which face a text's font number selects from the drawing's font list.
#pragma once

#include "model/settings.h"

#include <cstdint>
#include <string_view>

namespace plandrax {

// The face of font number 1..20; "ＭＳ ゴシック" for an empty entry or any other number.
std::string_view faceOfFont(const FontFaces& faces, int32_t fontNumber);

} // namespace plandrax
