// The work of each fuzz target on one input.
#include "fuzz/fuzz_inputs.h"

#include "display/plandrax_view.h"
#include "files/drawing_file.h"
#include "files/part_preview.h"
#include "files/transfer_file.h"
#include "model/document.h"
#include "model/figure_codec.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "platform/recording_surface.h"
#include "platform/scripted_host.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {
namespace {

// The settings every drawing of these runs reads.
ProgramState program;

std::string_view bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken property throws: the fuzz program dies of it like of any crash, and the tests that
// replay the inputs report the input that broke it.
void check(bool condition) {
    if (!condition) {
        throw FuzzPropertyBroken("a fuzz target's property does not hold");
    }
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
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    readDrawing(*doc, file, "fuzz.dxf");
    check(doc->drawing.figureCount >= 0 && doc->drawing.figureCount <= PLOTMAX);
    for (int32_t s = 0; s < doc->drawing.figureCount; ++s) {
        check(doc->drawing.figureTexts[s].size() < FigureTextLimit);
    }
    return doc;
}

void readWriteAndReadAgain(ScriptedHost& host, std::string_view file) {
    auto doc = readChecked(host, file);
    readChecked(host, writeDrawing(*doc, "fuzz.dxf"));
    host.messages.clear();
}

// How a native drawing file starts.
constexpr std::string_view NativeStart = "0\nSECTION\n  2\nENTITIES\n";

// Reads `file` into a new document and checks the table's bounds.
std::unique_ptr<CPlandraxDoc> readBounded(ScriptedHost& host, std::string_view file,
                                          DrawingReadResult& result) {
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    result = readDrawing(*doc, file, "fuzz.plc");
    size_t held = 0;
    for (int32_t s = 0; s < doc->drawing.figureCount; ++s) {
        held += doc->drawing.figureTexts[s].size();
        check(doc->drawing.figureTexts[s].size() < FigureTextLimit);
    }
    // A native file's texts are kept byte for byte. The entities of any other file are
    // rewritten in the stored form, which may well be longer than what the file held.
    check((!file.starts_with(NativeStart) || held <= file.size()) &&
          doc->drawing.figureCount <= PLOTMAX);
    check(doc->drawing.groupCount >= 1 && doc->drawing.groupCount <= GroupTableSize);
    return doc;
}

// The texts a save writes, in order: those of the live figures that are not empty.
std::vector<std::string> savedTexts(const CPlandraxDoc& doc) {
    std::vector<std::string> texts;
    for (int32_t s = 0; s < doc.drawing.figureCount; ++s) {
        if (doc.drawing.slotGroup[s] >= 0 && !doc.drawing.figureTexts[s].empty()) {
            texts.push_back(doc.drawing.figureTexts[s]);
        }
    }
    return texts;
}

// For each live group in order, the texts of the figures it names that a file can hold: the
// groups and their figures must survive writing and reading again.
std::vector<std::vector<std::string>> groupedTexts(const CPlandraxDoc& doc) {
    std::vector<std::vector<std::string>> groups;
    for (int32_t g = 1; g < doc.drawing.groupCount; ++g) {
        if (doc.drawing.groupState[g] != 0) {
            continue;
        }
        std::vector<std::string>& texts = groups.emplace_back();
        for (int32_t n : memberValues(doc.drawing.groupMembers[g])) {
            if (n >= 0 && n < doc.drawing.figureCount && doc.drawing.slotGroup[n] >= 0 &&
                !doc.drawing.figureTexts[n].empty()) {
                texts.push_back(doc.drawing.figureTexts[n]);
            }
        }
    }
    return groups;
}

// Checks that every live group of `doc` from `firstGroup` on names only figures of the table and
// older groups, and every live figure from `firstSlot` on an existing group.
void checkGroupTables(const CPlandraxDoc& doc, int32_t firstSlot, int32_t firstGroup) {
    const auto& d = doc.drawing;
    check(d.figureCount <= PLOTMAX && d.groupCount <= GroupTableSize);
    for (int32_t g = firstGroup; g < d.groupCount; ++g) {
        check(d.groupMembers[g].size() <= MemberListMaxBytes);
        for (int32_t m : memberValues(d.groupMembers[g])) {
            check(m < GroupIdBase ? m >= firstSlot && m < d.figureCount
                                  : m - GroupIdBase >= firstGroup && m - GroupIdBase < g);
        }
    }
    for (int32_t s = firstSlot; s < d.figureCount; ++s) {
        check(d.figureTexts[s].size() < FigureTextLimit);
        check(d.slotGroup[s] == 0 ||
              (d.slotGroup[s] >= firstGroup && d.slotGroup[s] < d.groupCount));
    }
}

// The figures pasted into `doc` from `firstSlot` on, as (text, the first pasted figure of its
// group).
std::vector<std::pair<std::string, int32_t>> pastedFigures(const CPlandraxDoc& doc,
                                                           int32_t firstSlot) {
    std::vector<std::pair<std::string, int32_t>> figures;
    std::vector<int32_t> firstOfGroup(GroupTableSize, -1);
    for (int32_t s = firstSlot; s < doc.drawing.figureCount; ++s) {
        const int32_t g = doc.drawing.slotGroup[s];
        if (g > 0 && firstOfGroup[g] < 0) {
            firstOfGroup[g] = s - firstSlot;
        }
        figures.emplace_back(doc.drawing.figureTexts[s], g > 0 ? firstOfGroup[g] : -1);
    }
    return figures;
}

} // namespace

// The bytes as the entities of blocks A and B, which inserts place turned, mirrored, scaled,
// arrayed and nested, so that every conversion runs under every kind of map.
std::string asBlocks(std::string_view in) {
    return std::string("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$INSUNITS\n"
                       " 70\n1\n  0\nENDSEC\n  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nA\n"
                       " 10\n1\n 20\n2\n") +
           std::string(in) +
           "  0\nENDBLK\n  0\nBLOCK\n  2\nB\n  0\nINSERT\n  2\nA\n 41\n-2\n 42\n0.5\n 50\n30\n"
           "  0\nENDBLK\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n  2\nA\n"
           " 10\n5\n 20\n5\n 50\n45\n 70\n3\n 71\n2\n 44\n10\n 45\n10\n  0\nINSERT\n  2\nB\n"
           " 10\n-50\n 20\n20\n 66\n1\n  0\nATTRIB\n  1\nTag\n 40\n2\n  0\nSEQEND\n"
           "  0\nENDSEC\n  0\nEOF\n";
}

void fuzzReadTransfer(const uint8_t* data, size_t size) {
    static ScriptedHost host;
    setDefaults(program);
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    doc->sheet.scaleDenominator = 100;
    if (size % 5 == 1) {
        doc->drawing.figureCount = PLOTMAX - 3;
        std::fill_n(doc->drawing.slotGroup.begin(), PLOTMAX - 3, 0);
    } else if (size % 5 == 2) {
        doc->drawing.groupCount = GroupMax - 1;
    }
    const int32_t firstSlot = doc->drawing.figureCount;
    const int32_t firstGroup = doc->drawing.groupCount;
    const int read = readTransferBytes(*doc, bytes(data, size), "/parts/a.plb");
    checkGroupTables(*doc, firstSlot, firstGroup);
    check(doc->working.selectionCount <= doc->drawing.figureCount - firstSlot);
    if (read == 0 && doc->working.selectionCount == doc->drawing.figureCount - firstSlot) {
        doc->pointer.pivotX = doc->pointer.pivotY = 0;
        const std::string again = transferBytes(*doc, true);
        auto copy = std::make_unique<CPlandraxDoc>(host, program);
        copy->sheet.scaleDenominator = 100;
        check(readTransferBytes(*copy, again, "") == 0);
        checkGroupTables(*copy, 0, 1);
        check(pastedFigures(*copy, 0) == pastedFigures(*doc, firstSlot));
    }
    doc->working.selectionCount = 0;
    doc->undo();
    for (int32_t s = firstSlot; s < doc->drawing.figureCount; ++s) {
        check(doc->drawing.slotGroup[s] == -1);
    }
    host.messages.clear();
}

void fuzzReadDxf(const uint8_t* data, size_t size) {
    static ScriptedHost host;
    const std::string_view in = bytes(data, size);
    readWriteAndReadAgain(host, in);
    const std::string_view header = DxfHeaders[size % 2];
    readWriteAndReadAgain(host, std::string(header).append(in));
    readWriteAndReadAgain(host, asBlocks(in));
}

void fuzzReadDrawing(const uint8_t* data, size_t size) {
    static ScriptedHost host;
    setDefaults(program);
    DrawingReadResult result;
    const auto read = readBounded(host, bytes(data, size), result);
    const std::string first = writeDrawing(*read, "fuzz.plc");
    if (!result.dxf && !result.damaged) {
        const auto again = readBounded(host, first, result);
        check(!result.damaged && savedTexts(*again) == savedTexts(*read) &&
              groupedTexts(*again) == groupedTexts(*read));
        const std::string second = writeDrawing(*again, "fuzz.plc");
        check(writeDrawing(*readBounded(host, second, result), "fuzz.plc") == second);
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

void fuzzPaintFigures(const uint8_t* data, size_t size) {
    static ScriptedHost host;
    setDefaults(program);
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    readDrawing(*doc, bytes(data, size), "fuzz.plc");
    doc->viewState.viewReady = 1;
    for (int32_t s = 0; s < std::min(doc->drawing.figureCount, 3); ++s) {
        doc->selectById(doc->selectionId(s));
    }
    constexpr int32_t Zooms[] = {100, 1, 2000};
    doc->viewState.zoom = Zooms[size % 3];
    {
        CPlandraxView view(*doc, host);
        RecordingSurface surface(1000, 700, size % 4 == 3);
        view.OnDraw(surface);
    }
    host.messages.clear();
}

void fuzzReadSettings(const uint8_t* data, size_t size) {
    setDefaults(program);
    readSettingsText(program, bytes(data, size));
}

void fuzzPartPreview(const uint8_t* data, size_t size) {
    const PartPreview preview = parsePartPreview(bytes(data, size));
    check(preview.result == 0 || preview.result == -2);
    check(preview.figures.size() <= PreviewRecordLimit);
    const int32_t scale = previewScale(preview);
    check(scale >= 0 && scale <= 100);
    RecordingSurface surface(1020, 524);
    paintPartPreview(surface, preview, {350, 472});
}

} // namespace plandrax
