// The corner operations on two selected straight lines: connect, chamfer and fillet.
#pragma once

#include "model/document.h"

namespace plandrax {

inline constexpr const char* TwoLinesOnlyMessage = "エラーです。線を２個のみ選択してください。";
inline constexpr const char* LinesOnlyMessage = "エラーです。線のみ選択してください。";
inline constexpr const char* NoArrowsMessage = "エラーです。矢印が付いたものは不可です。";
inline constexpr const char* NotCrossingMessage = "エラーです。交差しない線のようです。";
inline constexpr const char* OffSheetMessage = "用紙からはみ出るので中止しました。";

// The common precondition of the corner operations: copies the first two selected figures
// into `a` and `b` and returns 0 when they are two lines without arrow heads that may cross.
// Otherwise tells why and returns 1 (not two figures selected), 2 (not lines), 3 (an arrow
// head) or 4 (parallel vertical or horizontal lines apart).
int checkTwoLines(CPlandraxDoc& doc, Figure& a, Figure& b);

// Draws both lines to their crossing point (the nearer end of each moves there) and leaves
// them in the selection. Two lines on one vertical or horizontal become the first one over
// both spans, and the second is deleted at once.
void connectLines(CPlandraxDoc& doc);

// Stops both lines `d` sheet units before their crossing point and joins the two ends with a
// new line of the current width and type, which alone stays selected. The trimmed lines and
// the new line are committed.
void chamferCorner(CPlandraxDoc& doc, int32_t d);

// As chamferCorner, joining the ends with an arc of radius `d` about the fourth corner of the
// rhombus they make with the crossing point.
void filletCorner(CPlandraxDoc& doc, int32_t d);

} // namespace plandrax
