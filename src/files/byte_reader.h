// The two-byte numbers of transfer and part files: writing them, and reading such a file from
// the front.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plandrax {

// Appends `value`, held to 0..65535, as two bytes, high byte first.
inline void appendUint16Be(std::string& out, int64_t value) {
    const auto v = static_cast<uint32_t>(std::clamp<int64_t>(value, 0, 0xFFFF));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v & 0xFF));
}

// Bytes read from the front. A read that finds too few bytes gives nothing and leaves the
// reader at the end, so that every later read gives nothing too.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    // Two bytes, high byte first.
    std::optional<uint32_t> number() {
        if (bytes_.size() - at_ < 2) {
            at_ = bytes_.size();
            return std::nullopt;
        }
        const auto high = static_cast<unsigned char>(bytes_[at_]);
        const auto low = static_cast<unsigned char>(bytes_[at_ + 1]);
        at_ += 2;
        return uint32_t(high) << 8 | low;
    }

    // Exactly `n` bytes.
    std::optional<std::string_view> take(size_t n) {
        if (bytes_.size() - at_ < n) {
            at_ = bytes_.size();
            return std::nullopt;
        }
        at_ += n;
        return bytes_.substr(at_ - n, n);
    }

    // The bytes up to the next line feed, or up to `max` bytes, whichever ends first; the line
    // feed is passed but not returned.
    std::string_view line(size_t max) {
        const std::string_view rest = bytes_.substr(at_, max);
        const size_t end = rest.find('\n');
        at_ += end == std::string_view::npos ? rest.size() : end + 1;
        return rest.substr(0, end);
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

} // namespace plandrax
