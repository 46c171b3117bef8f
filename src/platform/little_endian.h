// 32-bit little-endian integers in byte strings, as the drawing file and the journals hold them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plandrax {

inline void appendUint32Le(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// The integer in bytes[at .. at + 3]; the caller makes sure they exist.
inline uint32_t uint32LeAt(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(bytes[at + size_t(i)]);
    }
    return v;
}

} // namespace plandrax
