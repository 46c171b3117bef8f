// Finding line ends in text, eight bytes at a time: the lines of drawing and DXF files are
// short, and a library search per line costs more than the scan.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace plandrax {

namespace line_scan_detail {

constexpr uint64_t Ones = 0x0101010101010101u;
constexpr uint64_t Highs = 0x8080808080808080u;

// The high bit of every byte of `word` that equals `c`; below the lowest such byte the test is
// exact, which is all the searches read.
inline uint64_t bytesEqual(uint64_t word, char c) {
    const uint64_t x = word ^ (Ones * static_cast<unsigned char>(c));
    return (x - Ones) & ~x & Highs;
}

template <bool StopAtCr> const char* find(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - p >= 8; p += 8) {
            uint64_t word = 0;
            std::memcpy(&word, p, 8);
            const uint64_t hits = bytesEqual(word, '\n') | (StopAtCr ? bytesEqual(word, '\r') : 0);
            if (hits != 0) {
                return p + std::countr_zero(hits) / 8;
            }
        }
    }
    while (p < end && *p != '\n' && (!StopAtCr || *p != '\r')) {
        ++p;
    }
    return p;
}

} // namespace line_scan_detail

// The first LF in [p, end), or `end`.
inline const char* findLineFeed(const char* p, const char* end) {
    return line_scan_detail::find<false>(p, end);
}

// The first LF or CR in [p, end), or `end`.
inline const char* findLineBreak(const char* p, const char* end) {
    return line_scan_detail::find<true>(p, end);
}

} // namespace plandrax
