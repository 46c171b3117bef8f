// The one-value dialog's rules.
#include "interaction/ninput.h"

namespace plandrax {

std::optional<std::string> Ninput::ask(Host& host) {
    if (host.runDialog(*this) != DialogOk) {
        return std::nullopt;
    }
    if (!realSizeEnabled) {
        realSize = false;
    }
    return value;
}

} // namespace plandrax
