// The paper a drawing is printed on.
#include "display/printing.h"

namespace plandrax {

PrintPaper printPaperOf(int32_t paperKind) {
    const int32_t kind = paperKind >= 0 && paperKind <= 5 ? paperKind : 0;
    return {.size = PaperSize(kind / 2), .portrait = kind % 2 == 1};
}

} // namespace plandrax
