// The words of the scroll bars' actions in scripts: "line-back", "track", ...
#pragma once

#include "display/view_geometry.h"

#include <optional>
#include <string_view>

namespace plandrax {

std::string_view scrollCodeWord(ScrollCode code);
std::optional<ScrollCode> scrollCodeNamed(std::string_view word);

} // namespace plandrax
