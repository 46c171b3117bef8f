// Geometric helpers of the figure painter: arrow barbs, ellipse angles and offset vectors.
#include "display/painter_geometry.h"

#include <cmath>
#include <numbers>

namespace plandrax {

std::pair<Point, Point> arrowBarbs(Point tail, Point tip, int32_t percent) {
    const auto dx = float(int64_t(tip.x) - tail.x);
    const auto dy = float(int64_t(tip.y) - tail.y);
    const float g = std::sqrt(dx * dx + dy * dy);
    if (g == 0.0f) {
        return {tip, tip};
    }
    // The perpendicular at the tail, g/3 long. The first barb lies on the side where the
    // perpendicular's dominant component (y for a near-horizontal shaft, else x) is positive.
    float sideX = -dy / 3.0f;
    float sideY = dx / 3.0f;
    const bool nearHorizontal = std::abs(int64_t(tail.y) - tip.y) < 6;
    if ((nearHorizontal && sideY < 0) || (!nearHorizontal && sideX < 0)) {
        sideX = -sideX;
        sideY = -sideY;
    }
    const float t = 20.0f / g * float(percent) / 100.0f;
    auto barb = [&](float sx, float sy) {
        const float qx = float(tail.x) + sx;
        const float qy = float(tail.y) + sy;
        return Point{saturated(double(float(tip.x) * (1 - t) + qx * t)),
                     saturated(double(float(tip.y) * (1 - t) + qy * t))};
    };
    return {barb(sideX, sideY), barb(-sideX, -sideY)};
}

double ellipseParamAngle(double angle, double rx, double ry) {
    constexpr double pi = std::numbers::pi;
    if (!std::isfinite(angle)) {
        return 0;
    }
    // A far angle is brought near first, or the turns below would take forever.
    if (std::abs(angle) > 8 * pi) {
        angle = std::fmod(angle, 2 * pi);
    }
    while (angle < 0) {
        angle += 2 * pi;
    }
    while (angle > 2 * pi) {
        angle -= 2 * pi;
    }
    if (std::abs(angle - pi / 2) < 1e-6 || std::abs(angle - 3 * pi / 2) < 1e-6) {
        return angle;
    }
    int quarters = 0;
    while (angle > pi / 2) {
        angle -= pi / 2;
        ++quarters;
    }
    const double e = std::tan(angle);
    const double w = quarters % 2 == 0
                         ? std::acos(std::sqrt(ry * ry / (rx * rx * e * e + ry * ry)))
                         : std::acos(std::sqrt(rx * rx / (ry * ry * e * e + rx * rx)));
    return w + quarters * pi / 2;
}

Point offsetVector(Point from, Point to, int32_t length) {
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    const double d2 = dx * dx + dy * dy;
    if (d2 < 1) {
        return {10, 0};
    }
    const double l2 = double(length) * length;
    int32_t x = int32_t(std::sqrt(dx * dx * l2 / d2));
    int32_t y = int32_t(std::sqrt(dy * dy * l2 / d2));
    return {dx < 0 ? -x : x, dy < 0 ? -y : y};
}

} // namespace plandrax
