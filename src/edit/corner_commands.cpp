// The chamfer, fillet, connect and arrow commands.
#include "edit/corner_commands.h"

#include "edit/arrow_heads.h"
#include "edit/corners.h"
#include "edit/expression.h"
#include "edit/value_input_commands.h"
#include "interaction/ninput.h"
#include "res/command_ids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace plandrax {
namespace {

// The sizes of the fixed chamfer and fillet items, in sheet units.
constexpr std::array<int32_t, 8> FixedSizes = {20, 30, 40, 50, 60, 70, 80, 100};

// These are the 21 consecutive numbers from CmdArrowEnd on: two arrows, connect, and twice eight
// fixed sizes plus a typed one. A command numbered outside that run is not reported by
// cornerCommandIds().
constexpr auto Ids = [] {
    std::array<int, 21> ids{};
    for (int i = 0; i < int(ids.size()); ++i) {
        ids[size_t(i)] = CmdArrowEnd + i;
    }
    return ids;
}();

using CornerOperation = void (*)(CPlandraxDoc&, int32_t);

// The lambda turns down a text without a digit and leaves `size` empty, so a size comes back only
// from an accepted entry.
std::optional<int32_t> askSize(CPlandraxDoc& doc, const char* prompt) {
    Ninput dialog("3.5", prompt, true);
    std::optional<int32_t> size;
    askValue(doc.host, dialog, [&](const Ninput& typed) {
        if (!holdsNumber(typed.value)) {
            return false;
        }
        size = cornerSizeOf(typed.value, typed.realSize, doc.sheet.scaleDenominator);
        return true;
    });
    return size;
}

void runSized(CPlandraxDoc& doc, int id, int first, int typedId, const char* prompt,
              CornerOperation operation) {
    // The fixed items must be numbered in the order of FixedSizes, since the distance from `first`
    // is the index: first + 2 gives 40. The typed item has no entry there and has to be told apart
    // before the lookup.
    const std::optional<int32_t> size =
        id == typedId ? askSize(doc, prompt) : FixedSizes[size_t(id - first)];
    if (size) {
        operation(doc, *size);
        doc.updateAllViews();
    }
}

} // namespace

std::span<const int> cornerCommandIds() {
    return Ids;
}

int32_t cornerSizeOf(std::string_view typed, bool realSize, int32_t scaleDenominator) {
    // A sheet unit is a tenth of a millimetre, hence the factor 10. "3.5" gives 35; as a real size
    // at 1/10 it becomes 3.5 and rounds to 4.
    double v = evaluateExpression(typed) * 10;
    if (realSize && scaleDenominator > 0) {
        v /= scaleDenominator;
    }
    // Written so that a value that is not a number (an overflowing sum) is held to 1 too.
    v = v >= 1.0 ? std::min(v, 999.0) : 1.0;
    return static_cast<int32_t>(std::round(v));
}

void runCornerCommand(CPlandraxDoc& doc, int id) {
    if (id == CmdArrowEnd || id == CmdArrowStart) {
        toggleArrow(doc, id == CmdArrowEnd ? ArrowAtEnd : ArrowAtStart);
    } else if (id == CmdConnect) {
        connectLines(doc);
    } else if (id >= CmdChamfer2mm && id <= CmdChamferCustom) {
        runSized(doc, id, CmdChamfer2mm, CmdChamferCustom, ChamferPrompt, chamferCorner);
    } else if (id >= CmdRound2mm && id <= CmdRoundCustom) {
        runSized(doc, id, CmdRound2mm, CmdRoundCustom, FilletPrompt, filletCorner);
    }
}

} // namespace plandrax
