// The Shift and Ctrl bits of a pointer message.
#pragma once

namespace plandrax {

inline constexpr int ModShift = 4;
inline constexpr int ModCtrl = 8;

} // namespace plandrax
