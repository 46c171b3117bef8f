// Chains of points that follow a curve: their tolerance and their thinning to fewer segments.
#pragma once

#include "files/dxf_shape.h"

#include <vector>

namespace plandrax {

// The tolerance, in sheet units, of the dense chains at full size and of their thinning on the
// sheet: together within 0.05 mm.
inline constexpr double DxfChainTolerance = 0.25;

// The points of `chain` that the line segments between them need to stay within `tolerance`
// of every point left out (Douglas and Peucker); the first and last point always stay.
std::vector<DxfPoint> thinnedChain(const std::vector<DxfPoint>& chain, double tolerance);

} // namespace plandrax
