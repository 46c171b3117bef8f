// The extents of the figures of a DXF drawing: every point, radius and text box.
#pragma once

#include "files/dxf_shape.h"

#include <limits>
#include <vector>

namespace plandrax {

struct DxfExtents {
    double xmin = std::numeric_limits<double>::infinity();
    double ymin = std::numeric_limits<double>::infinity();
    double xmax = -std::numeric_limits<double>::infinity();
    double ymax = -std::numeric_limits<double>::infinity();

    bool empty() const { return xmin > xmax; }
    void add(double x, double y);
};

// The extents of the shapes, in sheet units at full size.
DxfExtents dxfExtents(const std::vector<DxfShape>& shapes);
// The extents of figures, in sheet units.
DxfExtents figureExtents(const std::vector<Figure>& figures);

} // namespace plandrax
