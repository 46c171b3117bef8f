// Preparing foreign DXF entities as FigureTexts: texts in CP932, length below the limit.
#include "files/dxf_entity.h"

#include "model/figure_codec.h"

namespace plandrax {

int32_t decodeDxfEntity(std::string_view text, Figure& f) {
    f = Figure{};
    f.lineType = 10;
    return decodeFigure(text, f);
}

void prepareDxfEntity(std::string& entity, const DxfTextEncoding& encoding) {
    convertEntityTexts(entity, encoding);
    if (entity.size() < FigureTextLimit) {
        return;
    }
    Figure f;
    decodeDxfEntity(entity, f);
    entity = encodeFigure(f, false);
}

} // namespace plandrax
