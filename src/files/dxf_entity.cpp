// Preparing foreign DXF entities as FigureTexts: texts in CP932, length below the limit.
#include "files/dxf_entity.h"

#include "files/dxf_pairs.h"
#include "files/dxf_values.h"
#include "model/figure_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace plandrax {

namespace {

// A DXF ELLIPSE (always written with its subclass marker, which a stored figure never has)
// gives its ends as parameters t in radians (groups 41 and 42) of x = a cos t, y = b sin t. The
// record holds polar angles from the centre, so each end becomes atan2(b sin t, a cos t).
void ellipseParametersToAngles(std::string_view text, Figure& f) {
    const double a = double(f.x2) - double(f.x1);
    const double b = double(f.y2) - double(f.y1);
    if (text.find("AcDbEllipse") == std::string_view::npos || a == 0.0 || b == 0.0) {
        return;
    }
    auto polar = [&](double t) {
        const double angle = std::atan2(b * std::sin(t), a * std::cos(t));
        return std::abs(angle) < 1e-12 ? 0.0 : angle;
    };
    f.angle1 = 0.0;
    f.angle2 = 0.0;
    forEachDxfPair(text, [&](const DxfPair& pair) {
        if (pair.code == 41 || pair.code == 42) {
            double t = 0.0;
            const size_t at = std::min(pair.value.find_first_not_of(' '), pair.value.size());
            std::from_chars(pair.value.data() + at, pair.value.data() + pair.value.size(), t);
            (pair.code == 41 ? f.angle1 : f.angle2) = std::isfinite(t) ? polar(t) : 0.0;
        }
    });
}

// The code the decoder reads from a pair's code line. It equals the pair's own code, read
// as a signed integer, unless the line starts with a sign or holds a code beyond any real one.
int32_t decoderCode(const DxfPair& pair, std::string_view codeLine) {
    size_t first = 0;
    while (first < codeLine.size() && codeLine[first] == ' ') {
        ++first;
    }
    const bool digitFirst =
        first < codeLine.size() && codeLine[first] >= '0' && codeLine[first] <= '9';
    return pair.code == 0 || (digitFirst && pair.code < 1'000'000)
               ? pair.code
               : FigureDecoder::codeOf(codeLine);
}

} // namespace

std::string_view entityType(std::string_view entity) {
    if (entity.empty()) {
        return entity;
    }
    const size_t start = std::min(entity.find('\n'), entity.size() - 1) + 1;
    const size_t end = std::min(entity.find('\n', start), entity.size());
    return entity.substr(start, end - start);
}

FigureKind decodeDxfEntity(std::string_view text, Figure& f) {
    f = Figure{};
    f.lineType = 10;
    const FigureKind kind = decodeFigure(text, f);
    if (kind == KindArc) {
        ellipseParametersToAngles(text, f);
    }
    return kind;
}

FigureKind decodeDxfEntity(const DxfValues& values, Figure& f) {
    const std::string_view text = values.text();
    const std::span<const DxfPair> pairs = values.pairs();
    // The pairs split the text as the decoder's lines do unless a CR ends a line too, or the
    // text ends in a code line without its value.
    const size_t walked = pairs.empty() ? 0 : pairs.back().end;
    if (walked != text.size() || text.find('\r') != std::string_view::npos) {
        return decodeDxfEntity(text, f);
    }
    f = Figure{};
    f.lineType = 10;
    FigureDecoder decoder(f);
    for (const DxfPair& pair : pairs) {
        const size_t codeEnd = size_t(pair.value.data() - text.data()) - 1;
        if (!decoder.take(decoderCode(pair, text.substr(pair.begin, codeEnd - pair.begin)),
                          pair.value)) {
            break;
        }
    }
    if (f.kind == KindArc) {
        ellipseParametersToAngles(text, f);
    }
    return f.kind;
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

namespace {

// True when a byte of `text` is 0x80 or above; eight bytes at a time.
bool hasHighByte(std::string_view text) {
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        if ((word & 0x8080808080808080u) != 0) {
            return true;
        }
    }
    return std::any_of(text.begin() + std::ptrdiff_t(i), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

bool foreignEntityTextChanges(std::string_view entity) {
    return entity.find("62\n") != std::string_view::npos ||
           entity.find('\\') != std::string_view::npos || hasHighByte(entity);
}

std::string foreignEntityText(std::string_view entity, const DxfTextEncoding& encoding) {
    std::string text(entity);
    convertEntityTexts(text, encoding);
    dropNonColours(text);
    return text;
}

void prepareDxfEntity(std::string& entity) {
    if (entity.size() < FigureTextLimit) {
        return;
    }
    Figure f;
    decodeDxfEntity(entity, f);
    entity = encodeFigure(f, false);
}

} // namespace plandrax
