// TEXT and ATTRIB entities: DXF's justification turned into this program's alignment and its
// insertion point at the middle of the characters.
#include "files/dxf_texts.h"

#include <cmath>
#include <numbers>

namespace plandrax {
namespace {

double radians(double degrees) {
    return degrees / 180.0 * std::numbers::pi;
}

// A text of this program's own stored form: it always carries 73 = 2.
bool isOwnForm(const DxfValues& values) {
    return values.has(73) && values.integer(73) == 2 && values.type() == "TEXT";
}

// DXF's horizontal justification (72: 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit)
// and vertical one (0 baseline, 1 bottom, 2 middle, 3 top) as a place. Aligned and fitted
// texts run left from their first point along the line to the second.
DxfTextPlace justifiedPlace(const DxfValues& values, int32_t verticalCode) {
    const int32_t h = values.integer(72);
    const int32_t v = h == 4 ? 2 : values.integer(verticalCode);
    DxfTextPlace place;
    place.height = values.number(40);
    place.rotation = radians(values.number(50));
    const DxfPoint first = values.point(10);
    const bool alongBase = h == 3 || h == 5;
    const bool usesSecond = !alongBase && (h != 0 || v != 0) && values.has(11);
    place.anchor = usesSecond ? values.point(11) : first;
    if (alongBase && values.has(11)) {
        const DxfPoint second = values.point(11);
        place.rotation = std::atan2(second.y - first.y, second.x - first.x);
    }
    place.alignment = h == 1 || h == 4 ? 1 : h == 2 ? 2 : 0;
    place.rise = v == 2 ? 0.0 : v == 3 ? -0.5 : 0.5;
    return place;
}

// A text of DXF's convention: its group 71 (mirroring) and 72 are no spacing of characters,
// which only this program's own group 52 gives.
Figure plainText(const DxfValues& values, Figure attributes) {
    attributes.flags = values.integer(52, 0);
    return attributes;
}

} // namespace

void addText(const DxfTextPlace& place, std::string text, const Figure& attributes,
             const DxfContext& context, DxfImporter& importer) {
    const DxfTransform& m = context.toSheet;
    const DxfPoint up{-std::sin(place.rotation), std::cos(place.rotation)};
    const DxfPoint middle{place.anchor.x + up.x * place.rise * place.height,
                          place.anchor.y + up.y * place.rise * place.height};
    const DxfPoint p = m.apply(middle);
    const DxfPoint baseline = m.applyVector({std::cos(place.rotation), std::sin(place.rotation)});
    DxfShape shape{attributes, {}, context.group};
    Figure& f = shape.figure;
    f.kind = KindText;
    f.x1 = sheetUnits(p.x);
    f.y1 = sheetUnits(p.y);
    f.size = sheetUnits(place.height * m.scale());
    // An unturned map keeps the angle as written.
    const bool turns = m.b != 0.0 || m.c != 0.0 || m.a < 0.0 || m.d < 0.0;
    f.angle1 = turns ? std::atan2(baseline.y, baseline.x) : place.rotation;
    f.angle2 = place.alignment;
    f.text = std::move(text);
    importer.put(std::move(shape));
}

void convertText(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                 DxfImporter& importer) {
    if (isOwnForm(values)) {
        const DxfTextPlace place{values.point(10), attributes.angle1, values.number(40),
                                 attributes.angle2, 0.0};
        addText(place, attributes.text, attributes, context, importer);
        return;
    }
    addText(justifiedPlace(values, 73), attributes.text, plainText(values, attributes), context,
            importer);
}

void convertAttribute(const DxfValues& values, const DxfContext& context, DxfImporter& importer) {
    if ((values.integer(70) & 1) != 0) {
        return;
    }
    Figure attributes = plainText(values, importer.attributes(values, context));
    attributes.kind = KindText;
    attributes.pattern = 1; // the decoder read the attribute's flags (70) as a font number
    addText(justifiedPlace(values, 74), attributes.text, attributes, context, importer);
}

} // namespace plandrax
