// The entities of a DXF file that could not become figures, counted by entity type.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace plandrax {

// Entity type name → how many entities of that type were left out, in name order.
using DxfNotImported = std::map<std::string, int32_t, std::less<>>;

// Counts one entity of `type` as left out.
void countNotImported(DxfNotImported& notImported, std::string_view type, int32_t n = 1);

// The one message that names them: "読み込めなかった図形: INSERT 6 個, MTEXT 1 個"; empty when
// nothing was left out.
std::string notImportedMessage(const DxfNotImported& notImported);

} // namespace plandrax
