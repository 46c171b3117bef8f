// Affine maps of the plane: from a block's or an entity's coordinates to sheet units.
#pragma once

#include "files/dxf_shape.h"

#include <cmath>

namespace plandrax {

// x' = a x + b y + tx, y' = c x + d y + ty.
struct DxfTransform {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0;
    double tx = 0.0, ty = 0.0;

    DxfPoint apply(DxfPoint p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    DxfPoint applyVector(DxfPoint v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }

    // This map after `inner`: (this ∘ inner)(p) = this(inner(p)).
    DxfTransform after(const DxfTransform& inner) const {
        return {a * inner.a + b * inner.c,        a * inner.b + b * inner.d,
                c * inner.a + d * inner.c,        c * inner.b + d * inner.d,
                a * inner.tx + b * inner.ty + tx, c * inner.tx + d * inner.ty + ty};
    }

    double determinant() const { return a * d - b * c; }
    bool mirrors() const { return determinant() < 0.0; }
    // A map that only scales both axes by `k`.
    bool isScaling(double k) const {
        return a == k && d == k && b == 0.0 && c == 0.0 && tx == 0.0 && ty == 0.0;
    }
    // The length factor of a map that keeps shapes (rotation, uniform scale, perhaps a mirror).
    double scale() const { return std::sqrt(std::abs(determinant())); }
    // The angle the map turns the x axis to.
    double rotation() const { return std::atan2(c, a); }
    // True when circles stay circles: the columns are perpendicular and equally long.
    bool keepsShapes() const {
        const double norm = a * a + b * b + c * c + d * d;
        return std::abs(a * b + c * d) <= 1e-9 * norm &&
               std::abs((a * a + c * c) - (b * b + d * d)) <= 1e-9 * norm;
    }

    static DxfTransform scaling(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    static DxfTransform rotating(double radians) {
        const double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, -sn, sn, cs, 0.0, 0.0};
    }
    static DxfTransform moving(double dx, double dy) { return {1.0, 0.0, 0.0, 1.0, dx, dy}; }
};

} // namespace plandrax
