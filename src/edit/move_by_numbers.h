// Moving the selection by typed distances.
#pragma once

#include "model/document.h"

namespace plandrax {

inline constexpr const char* NothingToMoveMessage = "移動する図形が選択されていません。";

// Asks for the distances right and up in real millimetres, offering the last ones, and moves
// the selection (or only its pink points) by them; nothing is committed. Cancel changes
// nothing; with nothing selected the user is told.
void moveByNumbers(CPlandraxDoc& doc);

} // namespace plandrax
