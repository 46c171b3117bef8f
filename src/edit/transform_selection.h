// Turning, mirroring and scaling the selected figures about the pivot.
#pragma once

#include "model/document.h"

namespace plandrax {

inline constexpr const char* SelectFirstMessage = "対象となる図形を先に指定してください。";
inline constexpr const char* TiltedEllipseMessage = "傾斜の楕円は書けません。あしからず";

// `p` turned counter-clockwise by `a` radians about the pivot.
Point rotatePoint(const CPlandraxDoc& doc, Point p, double a);

// Turns every selected figure counter-clockwise by `a` radians about the pivot, repaints and
// summarises. An arc turns its centre by `a` but its axes and angles by the nearest quarter
// turn (told once per arc when that differs). -1, with a message, when nothing is selected.
int rotateSelection(CPlandraxDoc& doc, double a);

// As rotateSelection for every selected figure but the texts, which keep their place and
// angle; repaints without a summary.
int rotateKeepingTexts(CPlandraxDoc& doc, double a);

enum class MirrorAxis {
    TopBottom, // y reflected about the pivot's y
    LeftRight, // x reflected about the pivot's x
};

// Reflects every selected figure about the line through the pivot; texts and circles move
// only their insertion point or centre, arcs get their angles reflected. Repaints.
int mirrorSelection(CPlandraxDoc& doc, MirrorAxis axis);

// Commits the selection, mirrors it and commits the mirrored figures as new ones: the
// originals stay and the selection holds the copies.
void mirroredCopy(CPlandraxDoc& doc, MirrorAxis axis);

// Scales every point of the selected figures by `f` about the pivot, and the radius or
// height of circles and texts; repaints. -1, with a message, when nothing is selected.
int scaleSelection(CPlandraxDoc& doc, double f);

} // namespace plandrax
