// The pointer's reach and the search for the key point nearest the pointer in the coverage map.
#pragma once

#include "model/cover_map.h"
#include "model/program_state.h"
#include "platform/point.h"

#include <cstdint>
#include <optional>
#include <span>

namespace plandrax {

// Whether the program's keyPoint is active: Settings[SetKeyPointActive] is 1.
bool keyPointActive(const ProgramState& program);
void setKeyPointActive(ProgramState& program, bool active);

// The cell offsets of a 200 x 200 window within a radius of 100, nearest first, each stored as
// (dx + 100) * 200 + (dy + 100); the list ends with -1. Cells at equal distance come in a fixed
// order (dx, then dy, ascending).
std::span<const int32_t> nearOrder();

// The sheet length of 20 pixels at this zoom, measured at the pixel column px.
int32_t pointerReach(int32_t zoom, int32_t originX, int32_t px);

// The key point cell nearest (x, y) within the first min(span², 3200) cells of nearOrder;
// nothing when there is none or the span is 0.
std::optional<Point> findKeyPoint(const CoverMap& map, int32_t x, int32_t y, int32_t span);

} // namespace plandrax
