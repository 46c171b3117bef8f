// The start of a print job.
#pragma once

#include "model/document.h"

namespace plandrax {

// Selected figures are committed through the undo checkpoint and the selection is emptied, so
// that the page shows no highlight and no marks.
void beginPrinting(CPlandraxDoc& doc);

} // namespace plandrax
