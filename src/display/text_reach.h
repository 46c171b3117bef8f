// The part of the sheet that a TEXT figure's glyphs and background can touch.
#pragma once

#include "model/figure.h"
#include "platform/surface.h"

#include <optional>

namespace plandrax {

// A box round the text's cell row with a margin of two cell heights and three average widths,
// which the glyphs' overhang and rotation stay within; nothing for other kinds.
std::optional<SheetArea> textReach(const Figure& f);

} // namespace plandrax
