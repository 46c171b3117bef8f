// The paper a drawing is printed on.
#pragma once

#include <cstdint>

namespace plandrax {

// The paper of a paper kind: A4 for 0 and 1, A3 for 2 and 3, A2 for 4 and 5 (other kinds as
// A4), portrait for odd kinds.
enum class PaperSize { A4, A3, A2 };
struct PrintPaper {
    PaperSize size = PaperSize::A4;
    bool portrait = false;

    bool operator==(const PrintPaper&) const = default;
};
PrintPaper printPaperOf(int32_t paperKind);

} // namespace plandrax
