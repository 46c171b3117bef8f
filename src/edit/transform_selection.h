// Turning and scaling the selected figures about the pivot.
#pragma once

#include "model/document.h"

namespace plandrax {

inline constexpr const char* SelectFirstMessage = "対象となる図形を先に指定してください。";
inline constexpr const char* TiltedEllipseMessage = "傾斜の楕円は書けません。あしからず";

// `p` turned counter-clockwise by `a` radians about the pivot.
Point rotatePoint(const CPlandraxDoc& doc, Point p, double a);

// Turns every selected figure counter-clockwise by `a` radians about the pivot, repaints and
// summarises. An arc turns its centre by `a` but its axes and angles by the nearest quarter
// turn (told when that differs). -1, with a message, when nothing is selected.
int rotateSelection(CPlandraxDoc& doc, double a);

// Scales every point of the selected figures by `f` about the pivot, and the radius or
// height of circles and texts; repaints. -1, with a message, when nothing is selected.
int scaleSelection(CPlandraxDoc& doc, double f);

} // namespace plandrax
