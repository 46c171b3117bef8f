// The work of each fuzz target on one input.
#include "fuzz/fuzz_inputs.h"

#include "files/drawing_file.h"
#include "model/document.h"
#include "model/figure_codec.h"
#include "model/settings.h"
#include "platform/scripted_host.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace plandrax {
namespace {

std::string_view bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Headers of DXF files from other programs: the code page and the version choose the text
// encoding, the limits force a fit to the sheet.
constexpr std::string_view DxfHeaders[] = {
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\n"
    "ANSI_1252\n  9\n$LIMMAX\n 10\n420.0\n 20\n297.0\n  0\nENDSEC\n  0\nSECTION\n  2\n"
    "ENTITIES\n",
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  9\n$LTSCALE\n 40\n3\n"
    "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n",
};

// Reads `file` into a new document and checks the figure table's invariants.
std::unique_ptr<CPlandraxDoc> readChecked(ScriptedHost& host, std::string_view file) {
    auto doc = std::make_unique<CPlandraxDoc>(host);
    readDrawing(*doc, file, "fuzz.dxf");
    if (doc->figureCount < 0 || doc->figureCount > PLOTMAX) {
        std::abort();
    }
    for (int32_t s = 0; s < doc->figureCount; ++s) {
        if (doc->figureTexts[s].size() >= FigureTextLimit) {
            std::abort();
        }
    }
    return doc;
}

void readWriteAndReadAgain(ScriptedHost& host, std::string_view file) {
    auto doc = readChecked(host, file);
    readChecked(host, writeDrawing(*doc, "fuzz.dxf"));
    host.messages.clear();
}

} // namespace

void fuzzReadDxf(const uint8_t* data, size_t size) {
    static ScriptedHost host;
    const std::string_view in = bytes(data, size);
    readWriteAndReadAgain(host, in);
    const std::string_view header = DxfHeaders[size % 2];
    readWriteAndReadAgain(host, std::string(header).append(in));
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
