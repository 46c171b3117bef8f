// The walk of the coverage map that extends a line to the next figure.
#pragma once

#include "model/cover_map.h"
#include "platform/point.h"

#include <optional>

namespace plandrax {

// Continues the line from a through b beyond b, one cell per step along its major axis within
// the sheet, to the first cell that holds a figure's stroke or a key point. Nothing when a = b
// or the walk leaves the sheet or the map first.
std::optional<Point> extendToFigure(const CoverMap& map, int32_t sheetWidth, int32_t sheetHeight,
                                    Point a, Point b);

} // namespace plandrax
