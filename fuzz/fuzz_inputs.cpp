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

// Decoding and encoding again reaches a fixed point after one round: the first round may still
// move values (an ARC ratio is rounded to tenths, and its sign may flip on a zero ratio).
void fuzzDecodeFigure(const uint8_t* data, size_t size) {
    Figure f;
    decodeFigure(bytes(data, size), f);
    encodeFigure(f, true);
    std::string stored = encodeFigure(f, false);
    for (int round = 0; round < 2; ++round) {
        Figure again;
        decodeFigure(stored, again);
        std::string next = encodeFigure(again, false);
        if (next.size() >= FigureTextLimit || (round == 1 && next != stored)) {
            std::abort();
        }
        stored = std::move(next);
    }
}

void fuzzReadSettings(const uint8_t* data, size_t size) {
    setDefaults();
    readSettingsText(bytes(data, size));
}

} // namespace plandrax
