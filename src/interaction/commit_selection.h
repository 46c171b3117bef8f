// The commit of the selection that every command runs before it changes what is selected.
#pragma once

#include "model/document.h"

namespace plandrax {

// Stores the selection's working copies. While the text entry box is open its text (cut to
// 100 bytes, with a message when longer) becomes the first selected figure's text and the box
// closes: a text is stored and stays selected; an empty one is deleted.
void commitSelection(CPlandraxDoc& doc);

// The text entry ended (Enter or Esc in the box): timer 4 commits it shortly.
void endTextEntry(Host& host, int viewId);

} // namespace plandrax
