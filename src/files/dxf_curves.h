// Curves in sheet units that the record may or may not hold: elliptic arcs and point chains.
#pragma once

#include "files/dxf_chain.h"
#include "files/dxf_import.h"

namespace plandrax {

// An elliptic arc in sheet units: p(t) = centre + u cos t + v sin t for t from t0 to t1
// (counter-clockwise when u, v turn that way). An ARC figure when its axes lie along x and y,
// else a chain.
void addEllipseArc(DxfPoint centre, DxfPoint u, DxfPoint v, double t0, double t1, bool whole,
                   const Figure& attributes, int32_t group, DxfImporter& importer);

// A chain of sheet points with the line attributes of `attributes`.
void addChain(std::vector<DxfPoint> points, const Figure& attributes, int32_t group,
              DxfImporter& importer);

} // namespace plandrax
