// The line type and width of an entity: its own, its layer's (BYLAYER) or its insert's (BYBLOCK).
#include "files/dxf_entity.h"
#include "files/dxf_import.h"
#include "platform/cp932.h"

#include <array>
#include <utility>

namespace plandrax {
namespace {

// The program's line type for a DXF line type name; solid for every other name.
int32_t lineTypeCode(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int32_t>, 7> names{{
        {"DASHED", 2},
        {"HIDDEN", 2},
        {"DOT", 3},
        {"CENTER", 4},
        {"DASHDOT", 4},
        {"PHANTOM", 5},
        {"DIVIDE", 5},
    }};
    const std::string upper = upperAscii(name);
    for (const auto& [known, code] : names) {
        if (upper == known) {
            return code;
        }
    }
    return 1;
}

} // namespace

Figure DxfImporter::attributes(const DxfValues& values, const DxfContext& context) const {
    Figure f;
    decodeDxfEntity(values, f);
    if (values.has(62) && values.integer(62) == 0) {
        f.lineWidth = context.byBlockWidth;
    }
    const std::string_view type = values.type();
    if (f.kind == KindText || type == "ATTRIB" || type == "MTEXT") {
        return f; // a text's line type field holds its width ratio
    }
    std::string_view name = values.value(6);
    if (name.empty() || upperAscii(name) == "BYLAYER") {
        const DxfLayer* layer = tables.layer(layerOf(values, context));
        name = layer != nullptr ? std::string_view(layer->lineType) : std::string_view();
    }
    f.lineType = upperAscii(name) == "BYBLOCK" ? context.byBlockLineType : lineTypeCode(name);
    return f;
}

} // namespace plandrax
