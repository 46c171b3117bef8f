// The inner control points of a wave line, from its two ends.
#pragma once

#include "model/figure.h"

namespace plandrax {

// Sets P2 and P3 of a wave line so that it draws one S-shaped wave from P1 to P4: a third of
// the chord before and after its middle, and a third of the chord to its left and right.
void waveControlPoints(Figure& wave);

} // namespace plandrax
