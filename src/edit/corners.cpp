// The corner operations on two selected straight lines.
#include "edit/corners.h"

#include "display/line_geometry.h"
#include "display/painter_geometry.h"
#include "edit/selection_summary.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace plandrax {
namespace {

int refuse(CPlandraxDoc& doc, const char* message, int code) {
    doc.host.tell(message, MessageIcon::Stop);
    return code;
}

bool isVertical(const Figure& f) {
    return f.x1 == f.x2;
}

bool isHorizontal(const Figure& f) {
    return f.y1 == f.y2;
}

bool hasArrow(const Figure& f) {
    return (f.flags & 3) != 0;
}

int64_t squaredDistance(Point p, int32_t x, int32_t y) {
    const int64_t dx = int64_t(x) - p.x, dy = int64_t(y) - p.y;
    return dx * dx + dy * dy;
}

// The end of `f` nearer to `p` (P2 on a tie), and the other end.
struct Ends {
    int32_t* nearX;
    int32_t* nearY;
    Point far;
};

Ends endsToward(Figure& f, Point p) {
    if (squaredDistance(p, f.x1, f.y1) < squaredDistance(p, f.x2, f.y2)) {
        return {&f.x1, &f.y1, {f.x2, f.y2}};
    }
    return {&f.x2, &f.y2, {f.x1, f.y1}};
}

// Moves the end of `f` nearer to `corner` to `corner` plus the vector of length `d` toward
// the other end, and returns that vector.
Point trimToward(Figure& f, Point corner, int32_t d) {
    const Ends ends = endsToward(f, corner);
    const Point v = offsetVector(corner, ends.far, d);
    const Point end = corner + v;
    *ends.nearX = end.x;
    *ends.nearY = end.y;
    return v;
}

bool within(int64_t v, int64_t low, int64_t high) {
    return v >= low && v <= high;
}

// True when `p` lies on the sheet widened by `margin` on every side.
bool onSheet(const CPlandraxDoc& doc, Point p, int32_t margin = 0) {
    return within(p.x, -int64_t(margin), int64_t(doc.sheet.sheetWidth) + margin) &&
           within(p.y, -int64_t(margin), int64_t(doc.sheet.sheetHeight) + margin);
}

// Two lines on one vertical or one horizontal: `a` spans both, in its own direction.
void spanBoth(int32_t& a1, int32_t& a2, int32_t b1, int32_t b2) {
    const int32_t low = std::min({a1, a2, b1, b2});
    const int32_t high = std::max({a1, a2, b1, b2});
    if (a2 < a1) {
        a1 = high, a2 = low;
    } else {
        a1 = low, a2 = high;
    }
}

bool collinearJoin(Figure& a, const Figure& b) {
    if (isVertical(a) && isVertical(b) && a.x1 == b.x1) {
        spanBoth(a.y1, a.y2, b.y1, b.y2);
        return true;
    }
    if (isHorizontal(a) && isHorizontal(b) && a.y1 == b.y1) {
        spanBoth(a.x1, a.x2, b.x1, b.x2);
        return true;
    }
    return false;
}

void joinCollinear(CPlandraxDoc& doc, const Figure& a, const Figure& b) {
    doc.working.selection[0] = a;
    doc.working.selectionCount = 1;
    doc.updateAllViews();
    if (b.slot >= 0) {
        doc.deleteSlot(b.slot);
    }
}

// The two lines trimmed `d` before their crossing, with the crossing point and the two
// vectors from it to the new ends; nothing (the user told) when the corner or an end would
// lie off the sheet.
struct Trimmed {
    Figure a, b;
    Point corner, m, n;
};

std::optional<Trimmed> trimCorner(CPlandraxDoc& doc, int32_t d) {
    Trimmed t;
    if (checkTwoLines(doc, t.a, t.b) != 0) {
        return std::nullopt;
    }
    t.corner = intersectLines(t.a, t.b);
    if (!onSheet(doc, t.corner, d)) {
        doc.host.tell(OffSheetMessage, MessageIcon::Stop);
        return std::nullopt;
    }
    t.m = trimToward(t.a, t.corner, d);
    t.n = trimToward(t.b, t.corner, d);
    return t;
}

// Commits the trimmed lines, then `joint` (built from the trimmed first line) as a new figure
// that alone stays selected.
void commitCorner(CPlandraxDoc& doc, const Trimmed& t, Figure joint) {
    doc.working.selection[0] = t.a;
    doc.working.selection[1] = t.b;
    if (!doc.rikset()) {
        return;
    }
    joint.slot = -1;
    joint.lineWidth = doc.attributes.currentLineWidth;
    joint.lineType = doc.attributes.currentLineType;
    joint.pinkMask = PinkAll;
    doc.working.selection[0] = joint;
    doc.working.selectionCount = 1;
    doc.rikset();
    summariseSelection(doc);
}

// The angle of `v` made positive by a whole turn: pi..3pi.
double turnedAngleOf(Point v) {
    return std::atan2(double(v.y), double(v.x)) + 2 * std::numbers::pi;
}

} // namespace

int checkTwoLines(CPlandraxDoc& doc, Figure& a, Figure& b) {
    a = doc.working.selection[0];
    b = doc.working.selection[1];
    if (doc.working.selectionCount != 2) {
        return refuse(doc, TwoLinesOnlyMessage, 1);
    }
    if (a.kind != KindLine || b.kind != KindLine) {
        return refuse(doc, LinesOnlyMessage, 2);
    }
    if (hasArrow(a) || hasArrow(b)) {
        return refuse(doc, NoArrowsMessage, 3);
    }
    if ((isVertical(a) && isVertical(b) && a.x1 != b.x1) ||
        (isHorizontal(a) && isHorizontal(b) && a.y1 != b.y1)) {
        return refuse(doc, NotCrossingMessage, 4);
    }
    return 0;
}

void connectLines(CPlandraxDoc& doc) {
    Figure a, b;
    if (checkTwoLines(doc, a, b) != 0) {
        return;
    }
    if (collinearJoin(a, b)) {
        joinCollinear(doc, a, b);
        return;
    }
    const Point corner = intersectLines(a, b);
    if (!onSheet(doc, corner)) {
        doc.host.tell(OffSheetMessage, MessageIcon::Stop);
        return;
    }
    for (Figure* f : {&a, &b}) {
        const Ends ends = endsToward(*f, corner);
        *ends.nearX = corner.x;
        *ends.nearY = corner.y;
    }
    doc.working.selection[0] = a;
    doc.working.selection[1] = b;
    doc.updateAllViews();
}

void chamferCorner(CPlandraxDoc& doc, int32_t d) {
    const std::optional<Trimmed> t = trimCorner(doc, d);
    if (!t) {
        return;
    }
    const Point ta = t->corner + t->m, tb = t->corner + t->n;
    if (!onSheet(doc, ta) || !onSheet(doc, tb)) {
        doc.host.tell(OffSheetMessage, MessageIcon::Stop);
        return;
    }
    Figure line = t->a;
    line.kind = KindLine;
    line.x1 = ta.x, line.y1 = ta.y;
    line.x2 = tb.x, line.y2 = tb.y;
    line.angle1 = line.angle2 = 0;
    commitCorner(doc, *t, line);
}

void filletCorner(CPlandraxDoc& doc, int32_t d) {
    const std::optional<Trimmed> t = trimCorner(doc, d);
    if (!t) {
        return;
    }
    const Point centre = t->corner + t->m + t->n;
    if (!onSheet(doc, centre)) {
        doc.host.tell(OffSheetMessage, MessageIcon::Stop);
        return;
    }
    // From the centre toward the tangent point on the first line, and on the second.
    const double toA = turnedAngleOf({-t->n.x, -t->n.y});
    const double toB = turnedAngleOf({-t->m.x, -t->m.y});
    double turn = toB - toA;
    if (turn < 0) {
        turn += 2 * std::numbers::pi;
    }
    Figure arc = t->a;
    arc.kind = KindArc;
    arc.x1 = centre.x, arc.y1 = centre.y;
    const Point far = centre + Point{d, d};
    arc.x2 = far.x, arc.y2 = far.y;
    arc.size = d;
    arc.angle1 = turn < std::numbers::pi ? toA : toB;
    arc.angle2 = turn < std::numbers::pi ? toB : toA;
    commitCorner(doc, *t, arc);
}

} // namespace plandrax
