// The parts browser's grid geometry.
#include "files/parts_grid.h"

#include <algorithm>

namespace plandrax {

// Divides the client area into 120 x 100 pitches and maps between a cell index and pixels. The
// corner and centre methods build on cellTopLeft and give y up, while cellAt takes y down.
int32_t PartsGrid::columns() const {
    return std::max((clientWidth - Left) / ColumnPitch, 0);
}

int32_t PartsGrid::rows() const {
    return std::max((clientHeight - TopMargin) / RowPitch, 0);
}

Point PartsGrid::cellTopLeft(int32_t index) const {
    // At least one column, or a narrow client would divide by zero.
    const int32_t c = std::max(columns(), 1);
    return {Left + index % c * ColumnPitch, clientHeight - TopMargin - index / c * RowPitch};
}

Point PartsGrid::cellBottomRight(int32_t index) const {
    const Point topLeft = cellTopLeft(index);
    return {topLeft.x + CellWidth, topLeft.y - CellHeight};
}

Point PartsGrid::cellCentre(int32_t index) const {
    const Point topLeft = cellTopLeft(index);
    return {topLeft.x + CellWidth / 2, topLeft.y - CellHeight / 2};
}

int32_t PartsGrid::cellAt(int32_t x, int32_t yDown) const {
    // The gap belongs to the cell before it: x 410 gives 110 / 120, column 0.
    const int32_t column = std::clamp((x - Left) / ColumnPitch, 0, std::max(columns() - 1, 0));
    const int32_t row = std::clamp((yDown - TopMargin) / RowPitch, 0, std::max(rows() - 1, 0));
    return row * columns() + column;
}

} // namespace plandrax
