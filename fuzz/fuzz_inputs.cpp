// The work of each fuzz target on one input.
#include "fuzz/fuzz_inputs.h"

#include "model/figure_codec.h"
#include "model/settings.h"

#include <cstdlib>
#include <string_view>

namespace plandrax {
namespace {

std::string_view bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace

void fuzzDecodeFigure(const uint8_t* data, size_t size) {
    Figure f;
    decodeFigure(bytes(data, size), f);
    encodeFigure(f, true);
    const std::string stored = encodeFigure(f, false);
    Figure again;
    decodeFigure(stored, again);
    if (stored.size() >= FigureTextLimit || encodeFigure(again, false) != stored) {
        std::abort();
    }
}

void fuzzReadSettings(const uint8_t* data, size_t size) {
    setDefaults();
    readSettingsText(bytes(data, size));
}

} // namespace plandrax
