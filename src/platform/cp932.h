// Conversion between Unicode (UTF-8) and the CP932 (Shift-JIS) bytes of every stored text.
#pragma once

#include <string>
#include <string_view>

namespace plandrax {

// True when `byte` starts a double-byte CP932 character.
constexpr bool isCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// True when every byte is below 0x80: the same text in ASCII, UTF-8 and CP932.
bool isAscii(std::string_view text);

// `text` with a..z upper-cased; for ASCII names (extensions, code pages) only, since a second
// byte of a CP932 character may lie in that range.
std::string upperAscii(std::string_view text);

// UTF-8 to CP932. Characters that CP932 cannot hold become "?".
std::string utf8ToCp932(std::string_view utf8);

// CP932 to UTF-8. Bytes that are not valid CP932 become U+FFFD.
std::string cp932ToUtf8(std::string_view cp932);

// CP932 to UTF-8 as cp932ToUtf8 converts, through one conversion state opened on first use and
// kept for the decoder's life: for a painter that converts many texts. One thread at a time.
class Cp932Decoder {
public:
    Cp932Decoder() = default;
    ~Cp932Decoder();
    Cp932Decoder(Cp932Decoder&& other) noexcept;
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(Cp932Decoder&&) = delete;

    std::string toUtf8(std::string_view cp932);

private:
    void* state_ = nullptr; // the iconv descriptor, once opened
};

// Converts `text` from the iconv encoding `fromCode` to CP932, with "?" for what CP932 cannot
// hold. Returns false (leaving `out` untouched) when iconv does not know `fromCode`.
bool convertToCp932(std::string_view text, const char* fromCode, std::string& out);

// A typed UTF-8 text split into what CP932 can hold and what it cannot.
struct Cp932Split {
    std::string cp932;   // the characters CP932 holds, as CP932 bytes
    std::string kept;    // the same characters in UTF-8
    std::string leftOut; // the characters CP932 cannot hold, in UTF-8, in order
};
Cp932Split splitForCp932(std::string_view utf8);

// The longest prefix length of `text`, at most `maxBytes`, that does not end inside a
// double-byte character.
size_t cp932CutLength(std::string_view text, size_t maxBytes);

// `text` cut to at most `maxBytes` bytes at a character boundary.
std::string_view cp932Cut(std::string_view text, size_t maxBytes);

} // namespace plandrax
