// One drag step of a grabbed handle with Shift, Ctrl or both held: the single selected figure
// is reshaped by the rules of its kind.
#pragma once

#include "model/document.h"

namespace plandrax {

// `point` is the snapped pointer or the key point, `modifiers` the ModShift and ModCtrl bits,
// `mode` the grabbed handle (the pointer mode). The pivot and key point modes move the whole
// selection (dragMove); a handle of one of several selected figures changes nothing.
void applyHandleDrag(CPlandraxDoc& doc, Point point, int modifiers, int32_t mode);

} // namespace plandrax
