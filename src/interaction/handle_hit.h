// Which handle of the selection lies under the pointer.
#pragma once

#include "model/document.h"

#include <array>

namespace plandrax {

// Pointer modes: nothing grabbed, handles h0..h3, the pivot, a key point, an arc's ends.
inline constexpr int32_t ModeNone = -1;
inline constexpr int32_t ModePivot = 4;
inline constexpr int32_t ModeKeyPoint = 5;
inline constexpr int32_t ModeArcStart = 6;
inline constexpr int32_t ModeArcEnd = 7;

enum class PointerShape { Arrow, SizeAll, Hand };

struct HandleHit {
    int32_t mode = ModeNone;
    PointerShape shape = PointerShape::Arrow;
};

// The handle within `tolerance` (strictly) of the unsnapped pointer (x, y), twice that with
// several figures selected: a single figure's own handles by its kind, then the pivot, which
// wins. A hit sets the drag anchor and, for a line, wave line or box, the axis or side the
// reshaping reads; the drag total starts again at (0, 0) in every case. With Ctrl held an
// arc's start and end points win over its quadrant handles.
HandleHit findHandle(CPlandraxDoc& doc, const std::array<Point, 8>& handles, Point at,
                     int32_t tolerance, bool ctrl);

} // namespace plandrax
