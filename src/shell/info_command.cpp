// The "--info FILE" command: reads a drawing without a display and summarises it as JSON.
#include "shell/info_command.h"

#include "model/figure_codec.h"
#include "platform/cp932.h"
#include "shell/headless_document.h"
#include "shell/json_text.h"

#include <array>

namespace plandrax {
namespace {

// A JSON string of CP932 bytes.
std::string jsonString(std::string_view cp932) {
    // The drawing's texts are converted before jsonText escapes them, and the order matters: in
    // CP932 the second byte of a character can be 0x5C, the code of the backslash, which jsonText
    // would then double in the middle of the character.
    return jsonText(cp932ToUtf8(cp932));
}

void printKinds(CPlandraxDoc& doc, std::ostream& out) {
    std::array<int32_t, KindNames.size()> counts{};
    for (int32_t s = 0; s < doc.drawing.figureCount; ++s) {
        // Slots with a negative group are passed over by the same test that printSummary uses for
        // its total, so the counts by kind add up to "figureCount".
        if (doc.drawing.slotGroup[s] >= 0) {
            const auto kind = static_cast<size_t>(doc.mpara(s));
            // A code outside KindNames is counted as NONE rather than written past the array. A
            // negative code is caught too, since the cast to size_t makes it huge.
            ++counts[kind < counts.size() ? kind : 0];
        }
    }
    out << "  \"kinds\": {";
    // With eight names, k runs from 1 to 8 and i takes the values 1 to 7 and then 0, so LINE comes
    // first and NONE last. The comma is left out at k = 8.
    for (size_t k = 1; k <= counts.size(); ++k) {
        const size_t i = k % counts.size(); // NONE last
        out << "\"" << KindNames[i] << "\": " << counts[i] << (k < counts.size() ? ", " : "");
    }
    out << "},\n";
}

void printGroups(const CPlandraxDoc& doc, std::ostream& out) {
    std::string list;
    int32_t live = 0;
    // Groups count from 1, because 0 in slotGroup marks a loose figure.
    for (int32_t g = 1; g < doc.drawing.groupCount; ++g) {
        // Only groups with state 0 are listed, and each keeps its own index as its number. If
        // group 2 of 1 to 3 has another state, the list shows 1 and 3 and the count is 2.
        if (doc.drawing.groupState[g] != 0) {
            continue;
        }
        // The entries are gathered in a string first, because "count" stands before "list" in the
        // output and is known only after the loop.
        list +=
            std::string(live++ > 0 ? ", " : "") + "{\"number\": " + std::to_string(g) +
            ", \"members\": " + std::to_string(memberValues(doc.drawing.groupMembers[g]).size()) +
            ", \"name\": " + jsonString(doc.drawing.groupNames[g]) + "}";
    }
    out << "  \"groups\": {\"count\": " << live << ", \"list\": [" << list << "]},\n";
}

void printFonts(const CPlandraxDoc& doc, std::ostream& out) {
    out << "  \"fonts\": [";
    // Faces are numbered from 1 and the first empty one ends the list, so a face stored after a
    // gap is not printed.
    for (int32_t i = 1; i <= FontCount && !doc.drawing.fontFaces[i].empty(); ++i) {
        out << (i > 1 ? ", " : "") << jsonString(doc.drawing.fontFaces[i]);
    }
    out << "],\n";
}

// The entity types of a DXF file left out, e.g. {"INSERT": 6, "MTEXT": 1}; the names are plain
// ASCII already.
void printNotImported(const DxfNotImported& notImported, std::ostream& out) {
    out << ",\n  \"notImported\": {";
    const char* separator = "";
    for (const auto& [type, count] : notImported) {
        out << separator << "\"" << type << "\": " << count;
        separator = ", ";
    }
    out << "}";
}

void printSummary(CPlandraxDoc& doc, const DrawingReadResult& result, std::ostream& out) {
    int32_t live = 0;
    for (int32_t s = 0; s < doc.drawing.figureCount; ++s) {
        live += doc.drawing.slotGroup[s] >= 0 ? 1 : 0;
    }
    out << "{\n  \"paperKind\": " << doc.sheet.paperKind
        << ",\n  \"sheetWidth\": " << doc.sheet.sheetWidth
        << ",\n  \"sheetHeight\": " << doc.sheet.sheetHeight
        << ",\n  \"scaleDenominator\": " << doc.sheet.scaleDenominator
        << ",\n  \"figureCount\": " << live << ",\n";
    printKinds(doc, out);
    printGroups(doc, out);
    printFonts(doc, out);
    // The parts above end in a comma, while from here each later member brings its own comma in
    // front. That lets the optional members below be absent without leaving a stray comma.
    out << "  \"dimEndDots\": " << doc.attributes.dimEndDots
        << ",\n  \"dimTextGap\": " << doc.attributes.dimTextGap
        << ",\n  \"dimTextHeight\": " << doc.attributes.dimTextHeight;
    if (doc.sheet.bgShown == 1) {
        out << ",\n  \"background\": {\"path\": " << jsonString(doc.sheet.bgPath)
            << ", \"left\": " << doc.sheet.bgRect.left
            << ", \"bottom\": " << doc.sheet.bgRect.bottom
            << ", \"right\": " << doc.sheet.bgRect.right << ", \"top\": " << doc.sheet.bgRect.top
            << "}";
    }
    if (result.dxf) {
        out << ",\n  \"dxfDropped\": " << result.dxfDropped;
    }
    // A DXF file gets this member even when nothing was left out, as an empty object; another
    // drawing gets it only when there is something to list.
    if (result.dxf || !result.notImported.empty()) {
        printNotImported(result.notImported, out);
    }
    out << ",\n  \"damaged\": " << (result.damaged ? "true" : "false") << "\n}\n";
}

} // namespace

int runInfoCommand(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto opened = openHeadless(path, err);
    // openHeadless has already reported on `err`, and `out` is still untouched, so a failed read
    // prints no partial JSON.
    if (!opened->result) {
        return 1;
    }
    printSummary(*opened->doc, *opened->result, out);
    return 0;
}

} // namespace plandrax
