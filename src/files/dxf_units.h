// The length units a DXF drawing names in $INSUNITS.
#pragma once

#include <cstdint>

namespace plandrax {

// Millimetres per drawing unit of an $INSUNITS code; 1 for none (0) and for codes we do not know,
// which read as millimetres.
double millimetresPerUnit(int32_t insUnits);

} // namespace plandrax
