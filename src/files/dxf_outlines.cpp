// Straight entities: LINE, and SOLID, TRACE and 3DFACE as their outlines.
#include "files/dxf_import.h"

namespace plandrax {

void addSegment(DxfPoint from, DxfPoint to, const Figure& attributes, const DxfContext& context,
                DxfImporter& importer) {
    const DxfPoint p = context.toSheet.apply(from);
    const DxfPoint q = context.toSheet.apply(to);
    DxfShape shape{attributes, {}, context.group};
    Figure& f = shape.figure;
    f.kind = KindLine;
    f.x1 = sheetUnits(p.x);
    f.y1 = sheetUnits(p.y);
    f.x2 = sheetUnits(q.x);
    f.y2 = sheetUnits(q.y);
    importer.put(std::move(shape));
}

void convertLine(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                 DxfImporter& importer) {
    if (!importer.putDecoded(attributes, context)) {
        addSegment(values.point(10), values.point(11), attributes, context, importer);
    }
}

// A SOLID and a TRACE give their corners in the order 1, 2, 4, 3 around the outline (a triangle
// repeats its third corner); a 3DFACE gives them in order.
void convertOutline(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                    DxfImporter& importer) {
    const bool crossed = values.type() != "3DFACE";
    const DxfPoint third = values.point(12);
    const DxfPoint fourth = values.has(13) ? values.point(13) : third;
    const DxfPoint corners[] = {values.point(10), values.point(11), crossed ? fourth : third,
                                crossed ? third : fourth};
    Figure plain = attributes;
    plain.pattern = 0;
    plain.flags = 0;
    for (size_t i = 0; i < 4; ++i) {
        const DxfPoint a = corners[i];
        const DxfPoint b = corners[(i + 1) % 4];
        if (a.x != b.x || a.y != b.y) {
            addSegment(a, b, plain, context, importer);
        }
    }
}

} // namespace plandrax
