// Crossing points of lines and the test whether an angle lies in an arc's span.
#include "display/line_geometry.h"

#include <cmath>
#include <numbers>

namespace plandrax {

namespace {

// Finds crossings from slopes and intercepts in doubles and turns them back into whole units
// through truncateOrFar, so a zero divisor ends as NoCrossing and not as an undefined conversion.
// Lines parallel to an axis get branches of their own, since a vertical one has no finite slope.
// angleInSpan instead counts whole milliradians around the circle.
int32_t roundOrFar(double v) {
    return truncateOrFar(std::round(v));
}

// The crossing when neither line is both vertical or both horizontal with the other.
Point crossingOf(double a, double b, double c, double d, double e, double f, double g, double h) {
    const double o = (h - f) / (g - e);
    // The slope `o` is finite here, as lineIntersection has already dealt with two vertical lines.
    if (a == c) {
        return {truncateOrFar(a), truncateOrFar(f - e * o + o * a)};
    }
    const double m = (d - b) / (c - a);
    const double k = b - a * m;
    if (e == g) {
        return {truncateOrFar(e), truncateOrFar(k + m * e)};
    }
    if (b == d) {
        return {truncateOrFar(e + (b - f) * (g - e) / (h - f)), truncateOrFar(b)};
    }
    if (f == h) {
        return {truncateOrFar(a + (f - b) * (c - a) / (d - b)), truncateOrFar(f)};
    }
    // (0, 0)-(10, 10) and (0, 10)-(10, 0) have slopes 1 and -1, so x = 10 / 2 = 5 and y = 5.
    return {roundOrFar((f - e * o - k) / (m - o)), roundOrFar((f - e * o - k) * m / (m - o) + k)};
}

// Brings an angle into -pi..pi so that the span walk always ends.
double reduced(double angle) {
    constexpr double pi = std::numbers::pi;
    if (!std::isfinite(angle)) {
        return 0.0;
    }
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 3/2 pi
    // becomes -1/2 pi.
    angle = std::fmod(angle, 2 * pi);
    if (angle > pi) {
        angle -= 2 * pi;
    } else if (angle < -pi) {
        angle += 2 * pi;
    }
    return angle;
}

} // namespace

int32_t truncateOrFar(double v) {
    // The lower bound is excluded because INT32_MIN is NoCrossing itself.
    if (!std::isfinite(v) || v <= double(INT32_MIN) || v >= double(INT32_MAX) + 1.0) {
        return NoCrossing;
    }
    return int32_t(v);
}

Point lineIntersection(Point a, Point b, Point c, Point d) {
    if ((a.x == b.x && c.x == d.x) || (a.y == b.y && c.y == d.y)) {
        return {9999, 9999};
    }
    return crossingOf(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
}

Point intersectLines(const Figure& a, const Figure& b) {
    const double ax1 = a.x1, ay1 = a.y1, ax2 = a.x2, ay2 = a.y2;
    const double bx1 = b.x1, by1 = b.y1, bx2 = b.x2, by2 = b.y2;
    const double mB = (by2 - by1) / (bx2 - bx1);
    // If both are vertical, mB is not finite: y becomes NoCrossing while x stays.
    if (ax1 == ax2) {
        return {truncateOrFar(ax1), truncateOrFar(by1 - mB * bx1 + mB * ax1)};
    }
    const double mA = (ay2 - ay1) / (ax2 - ax1);
    const double cA = ay1 - mA * ax1;
    if (bx1 == bx2) {
        return {truncateOrFar(bx1), truncateOrFar(cA + mA * bx1)};
    }
    if (ay1 == ay2) {
        const double s = (bx2 - bx1) / (by2 - by1);
        return {truncateOrFar(bx1 - s * by1 + s * ay1), truncateOrFar(ay1)};
    }
    if (by1 != by2) {
        const double k = by1 - mB * bx1 - cA;
        return {roundOrFar(k / (mA - mB)), roundOrFar(k * mA / (mA - mB) + cA)};
    }
    const double s = (ax2 - ax1) / (ay2 - ay1);
    return {truncateOrFar(ax1 - s * ay1 + s * by1), truncateOrFar(by1)};
}

bool angleInSpan(double theta, double a1, double a2) {
    // The walk runs through the milliradians -3142..3142 upward, 3142 wrapping to -3142.
    constexpr int32_t walkSize = 6285;
    const int32_t b = int32_t(std::lround(reduced(a1) * 1000));
    const int32_t c = int32_t(std::lround(reduced(a2) * 1000));
    // This comes before the range test, so with equal ends theta is not looked at.
    if (b == c) {
        return true;
    }
    // Written as a negation so that NaN is rejected too.
    if (!(std::fabs(theta) < 3142.5e-3)) {
        return false;
    }
    const int32_t t = int32_t(std::lround(theta * 1000));
    // Counts upward from the start across the wrap. From 3.0 to -3.0 is 285 steps; 3.1 is 100
    // steps away and inside, 0 is 3285 away and outside. Adding walkSize keeps the dividend
    // positive.
    auto stepsTo = [b](int32_t v) { return (v - b + walkSize) % walkSize; };
    return stepsTo(t) <= stepsTo(c);
}

} // namespace plandrax
