// The decoded working record of one figure and the kind codes.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace plandrax {

// Kind codes as stored in `Figure::kind`. A type of its own, so that a switch over the kinds
// is checked for the missing ones; the enumerators are named in the namespace as they are
// written everywhere.
enum class FigureKind : int32_t {
    KindNone = 0,
    KindLine = 1,
    KindCircle = 2,
    KindArc = 3,
    KindText = 4,
    KindLwPolyline = 5, // box: four corner points
    KindDimension = 6,
    KindSpline = 7, // wave line: four control points
};
using enum FigureKind;

// Writes the kind's number, as the stored form has it.
std::ostream& operator<<(std::ostream& out, FigureKind kind);

// Point mask value that makes a drag move every point of the figure.
inline constexpr int32_t PinkAll = 255;

// One figure decoded from its FigureText. Lengths are sheet units (0.1 mm at print size, y up),
// angles radians. Several fields change meaning with the kind:
//   ARC: x2 - x1 and y2 - y1 are the semi-axes; angle1/angle2 start and end.
//   TEXT: lineType is the width ratio in tenths, flags the spacing in percent, angle1 the
//         rotation, angle2 the alignment (0 left, 1 centre, 2 right), pattern the font number.
//   LINE and ARC: flags bit 0 = arrow at point 2 (ARC: start), bit 1 = arrow at point 1 (end).
//   DIMENSION: point 3 starts the dimension line, point 4 places the value text; text "#" means
//              the value is computed.
struct Figure {
    int32_t slot = -1;
    FigureKind kind = KindNone;
    int32_t refLine = 0;
    int32_t x1 = 0, y1 = 0;
    int32_t x2 = 0, y2 = 0;
    int32_t x3 = 0, y3 = 0;
    int32_t x4 = 0, y4 = 0;
    int32_t size = 10;
    int32_t lineType = 1;
    int32_t flags = 0;
    double angle1 = 0.0;
    double angle2 = 0.0;
    int32_t lineWidth = 1;
    int32_t pattern = 0;
    // The points a drag moves, one bit per handle (PinkAll: the whole figure); shown pink.
    int32_t pinkMask = 0;
    std::string text; // CP932 bytes

    bool operator==(const Figure&) const = default;
};

} // namespace plandrax
