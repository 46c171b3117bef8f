// LWPOLYLINE and POLYLINE: a closed four-corner outline stays a box, any other polyline becomes
// its segments, a bulged segment an arc.
#include "files/dxf_import.h"

#include <algorithm>
#include <cmath>

namespace plandrax {
namespace {

struct Vertex {
    DxfPoint p;
    double bulge = 0.0;
};

// A box of the four vertices, as the record keeps it.
void addBox(const std::vector<Vertex>& v, const Figure& attributes, const DxfContext& context,
            DxfImporter& importer) {
    DxfShape shape{attributes, {}, context.group};
    Figure& f = shape.figure;
    f.kind = KindLwPolyline;
    int32_t* xs[] = {&f.x1, &f.x2, &f.x3, &f.x4};
    int32_t* ys[] = {&f.y1, &f.y2, &f.y3, &f.y4};
    for (size_t i = 0; i < 4; ++i) {
        const DxfPoint p = context.toSheet.apply(v[i].p);
        *xs[i] = sheetUnits(p.x);
        *ys[i] = sheetUnits(p.y);
    }
    importer.put(std::move(shape));
}

// The segment from `a` to `b` that bulges by a.bulge = tan(included angle / 4), counter-
// clockwise when positive.
void addBulge(const Vertex& a, DxfPoint b, const Figure& attributes, const DxfContext& context,
              DxfImporter& importer) {
    const double dx = b.x - a.p.x, dy = b.y - a.p.y;
    const double chord = std::hypot(dx, dy);
    const double theta = 4.0 * std::atan(a.bulge);
    const double radius = chord / (2.0 * std::sin(std::abs(theta) / 2.0));
    // From the chord's midpoint to the centre, along the chord's left normal for a positive bulge.
    const double offset = radius * std::cos(theta / 2.0) * (a.bulge > 0 ? 1.0 : -1.0);
    const DxfPoint centre{(a.p.x + b.x) / 2.0 - dy / chord * offset,
                          (a.p.y + b.y) / 2.0 + dx / chord * offset};
    const double from = std::atan2(a.p.y - centre.y, a.p.x - centre.x);
    const double to = std::atan2(b.y - centre.y, b.x - centre.x);
    Figure arc = attributes;
    arc.kind = KindArc;
    addArc(centre, std::abs(radius), a.bulge > 0 ? from : to, a.bulge > 0 ? to : from, arc, context,
           importer);
}

void addPolyline(const std::vector<Vertex>& v, bool closed, const Figure& attributes,
                 const DxfContext& context, DxfImporter& importer) {
    const bool bulged =
        std::any_of(v.begin(), v.end(), [](const Vertex& x) { return x.bulge != 0; });
    if (closed && v.size() == 4 && !bulged) {
        addBox(v, attributes, context, importer);
        return;
    }
    Figure plain = attributes;
    plain.pattern = 0;
    plain.flags = 0;
    const size_t ends = closed ? v.size() : v.size() - std::min<size_t>(v.size(), 1);
    for (size_t i = 0; i < ends; ++i) {
        const Vertex& a = v[i];
        const DxfPoint b = v[(i + 1) % v.size()].p;
        if (a.p.x == b.x && a.p.y == b.y) {
            continue;
        }
        if (a.bulge != 0.0 && std::isfinite(a.bulge)) {
            addBulge(a, b, plain, context, importer);
        } else {
            addSegment(a.p, b, plain, context, importer);
        }
    }
}

} // namespace

void convertLwPolyline(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                       DxfImporter& importer) {
    std::vector<Vertex> v;
    for (const DxfPair& pair : values.pairs()) {
        if (pair.code == 10) {
            v.push_back({{leadingDecimal(pair.value), 0.0}, 0.0});
        } else if (pair.code == 20 && !v.empty()) {
            v.back().p.y = leadingDecimal(pair.value);
        } else if (pair.code == 42 && !v.empty()) {
            v.back().bulge = leadingDecimal(pair.value);
        }
    }
    addPolyline(v, (values.integer(70) & 1) != 0, attributes, context, importer);
}

// A POLYLINE's VERTEX entities: 2D and 3D polylines draw their x and y; the frame points of a
// spline-fitted polyline (vertex flag 16) are left out. Meshes and polyface meshes (flags 16 and
// 64) are not imported.
void convertPolyline(const std::vector<std::string>& vertices, const DxfValues& values,
                     const Figure& attributes, const DxfContext& context, DxfImporter& importer) {
    const int32_t flags = values.integer(70);
    if ((flags & (16 | 64)) != 0) {
        countNotImported(importer.notImported, values.type());
        return;
    }
    std::vector<Vertex> v;
    for (const std::string& child : vertices) {
        const DxfValues vertex(child);
        if (vertex.type() == "VERTEX" && (vertex.integer(70) & 16) == 0) {
            v.push_back({vertex.point(10), vertex.number(42)});
        }
    }
    addPolyline(v, (flags & 1) != 0, attributes, context, importer);
}

} // namespace plandrax
