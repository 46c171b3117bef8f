// Counting and naming the entities of a DXF file that could not become figures.
#include "files/dxf_not_imported.h"

namespace plandrax {

namespace {

// Entity type names come from the file: what is not plain ASCII becomes '?', so that the name
// is safe in a message and in JSON, and a runaway name is cut.
std::string printableType(std::string_view type) {
    constexpr size_t MaxLength = 32;
    std::string out;
    for (char c : type.substr(0, MaxLength)) {
        const bool plain = c > ' ' && c < 0x7F && c != '"' && c != '\\';
        out.push_back(plain ? c : '?');
    }
    return out;
}

} // namespace

void countNotImported(DxfNotImported& notImported, std::string_view type, int32_t n) {
    notImported[printableType(type)] += n;
}

std::string notImportedMessage(const DxfNotImported& notImported) {
    std::string out;
    for (const auto& [type, count] : notImported) {
        out += (out.empty() ? "読み込めなかった図形: " : ", ") + type + " " +
               std::to_string(count) + " 個";
    }
    return out;
}

} // namespace plandrax
