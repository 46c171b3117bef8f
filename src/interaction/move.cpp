// The numeric move dialog's rules.
#include "interaction/move.h"

#include <cstdio>

namespace plandrax {
namespace {

std::string promptFor(int32_t unit) {
    char text[256];
    // The unit comes in tenths of a millimetre: 1000 is shown as 100.0mm.
    std::snprintf(text, sizeof text,
                  "移動量は実寸(%4.1fmm単位)です。\n左または下へは、マイナス（－）を入力します。"
                  "\n計算式でも可　例:1234/2",
                  unit / 10.0);
    return text;
}

} // namespace

Move::Move(std::string right, std::string up, int32_t unit)
    : right(std::move(right)), up(std::move(up)), prompt(promptFor(unit)) {}

bool Move::ask(Host& host) {
    // The dialog works on this object itself; every result other than DialogOk counts as a
    // refusal.
    return host.runDialog(*this) == DialogOk;
}

} // namespace plandrax
