// The figure kind written as its number.
#include "model/figure.h"

#include <ostream>

namespace plandrax {

std::ostream& operator<<(std::ostream& out, FigureKind kind) {
    return out << static_cast<int32_t>(kind);
}

} // namespace plandrax
