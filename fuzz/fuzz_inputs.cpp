// The work of each fuzz target on one input.
#include "fuzz/fuzz_inputs.h"

#include "files/drawing_file.h"
#include "model/figure_codec.h"
#include "model/settings.h"
#include "platform/scripted_host.h"

#include <cstdlib>
#include <memory>
#include <string_view>

namespace plandrax {
namespace {

std::string_view bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Reads `file` into a new document and returns it written again.
std::string rewritten(ScriptedHost& host, std::string_view file, DrawingReadResult& result) {
    auto doc = std::make_unique<CPlandraxDoc>(host);
    result = readDrawing(*doc, file, "fuzz.plc");
    size_t held = 0;
    for (int32_t s = 0; s < doc->figureCount; ++s) {
        held += doc->figureTexts[s].size();
    }
    check(held <= file.size() && doc->figureCount <= PLOTMAX);
    check(doc->groupCount >= 1 && doc->groupCount <= GroupTableSize);
    return writeDrawing(*doc, "fuzz.plc");
}

} // namespace

void fuzzReadDrawing(const uint8_t* data, size_t size) {
    static ScriptedHost host;
    setDefaults();
    DrawingReadResult result;
    const std::string first = rewritten(host, bytes(data, size), result);
    if (!result.dxf && !result.damaged) {
        const std::string second = rewritten(host, first, result);
        check(!result.damaged && rewritten(host, second, result) == second);
    }
    host.messages.clear();
}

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
        check(next.size() < FigureTextLimit && (round == 0 || next == stored));
        stored = std::move(next);
    }
}

void fuzzReadSettings(const uint8_t* data, size_t size) {
    setDefaults();
    readSettingsText(bytes(data, size));
}

} // namespace plandrax
