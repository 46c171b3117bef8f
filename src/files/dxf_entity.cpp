// Preparing foreign DXF entities as FigureTexts: texts in CP932, length below the limit.
#include "files/dxf_entity.h"

#include "files/dxf_pairs.h"
#include "model/figure_codec.h"

namespace plandrax {

int32_t decodeDxfEntity(std::string_view text, Figure& f) {
    f = Figure{};
    f.lineType = 10;
    return decodeFigure(text, f);
}

namespace {

bool namesNoColour(const DxfPair& pair) {
    const int32_t colour = leadingInteger(pair.value);
    return pair.code == 62 && (colour < 0 || colour > 255);
}

void dropNonColours(std::string& entity) {
    if (entity.find("62\n") == std::string::npos) {
        return;
    }
    std::string kept;
    bool dropped = false;
    forEachDxfPair(entity, [&](const DxfPair& pair) {
        if (namesNoColour(pair)) {
            dropped = true;
        } else {
            kept.append(entity, pair.begin, pair.end - pair.begin);
        }
    });
    if (dropped) {
        entity = std::move(kept);
    }
}

} // namespace

void prepareDxfEntity(std::string& entity, const DxfTextEncoding& encoding, bool foreign,
                      bool fitFollows) {
    if (foreign) {
        convertEntityTexts(entity, encoding);
        dropNonColours(entity);
    }
    if ((!foreign || fitFollows) && entity.size() < FigureTextLimit) {
        return;
    }
    Figure f;
    decodeDxfEntity(entity, f);
    entity = encodeFigure(f, false);
}

} // namespace plandrax
