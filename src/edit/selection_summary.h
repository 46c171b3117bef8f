// The summary of the selection's common attributes.
#pragma once

#include "model/document.h"

namespace plandrax {

// Recomputes doc.working.summary and the six pending attribute box values from the selection;
// does nothing while nothing is selected.
void summariseSelection(CPlandraxDoc& doc);

} // namespace plandrax
