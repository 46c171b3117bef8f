// CP932 conversions through iconv and character-safe cutting of CP932 byte strings.
#include "platform/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace plandrax {
namespace {

// How many bytes of an invalid or unconvertible input sequence to skip: one character.
size_t sequenceLength(std::string_view rest, bool fromCp932) {
    const auto lead = static_cast<unsigned char>(rest[0]);
    if (fromCp932) {
        // A lead byte that ends the text counts as one byte, so the skip never exceeds what is
        // left.
        return isCp932LeadByte(lead) && rest.size() > 1 ? 2 : 1;
    }
    size_t n = 1;
    // Only continuation bytes that are really there are taken: E2 82 41 skips two bytes and keeps
    // the 41. A stray continuation byte (80 to BF) is skipped alone.
    if (lead >= 0xC0) {
        while (n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) {
            ++n;
        }
    }
    return n;
}

// Converts all of `in` with an open iconv descriptor; each sequence that cannot be converted is
// skipped and `replacement` is written in its place.
void convertAll(iconv_t cd, std::string_view in, bool fromCp932, std::string_view replacement,
                std::string& out) {
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[512];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        // Appended before the result is looked at, since iconv also leaves converted output in the
        // buffer when it stops with an error.
        out.append(buffer, static_cast<size_t>(dst - buffer));
        // E2BIG only means that the buffer is full: the next round goes on from the advanced `src`
        // with an empty buffer.
        if (rc != static_cast<size_t>(-1) || errno == E2BIG) {
            continue;
        }
        // `src` now stands at the sequence iconv refused, either invalid or cut off by the end of
        // the text. At least one byte is skipped, so the loop ends.
        size_t skip = sequenceLength({src, srcLeft}, fromCp932);
        src += skip;
        srcLeft -= skip;
        out.append(replacement);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
}

bool convert(std::string_view in, const char* toCode, const char* fromCode,
             std::string_view replacement, std::string& out) {
    iconv_t cd = iconv_open(toCode, fromCode);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    std::string result;
    result.reserve(in.size() + in.size() / 2);
    convertAll(cd, in, std::string_view(fromCode) == "CP932", replacement, result);
    iconv_close(cd);
    // Assigned only here, so a failed open leaves `out` as it was.
    out = std::move(result);
    return true;
}

} // namespace

bool isAscii(std::string_view text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and pass as
    // ASCII.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return upper;
}

std::string utf8ToCp932(std::string_view utf8) {
    // This copy is the result for ASCII text, and also when iconv cannot open the conversion.
    std::string out(utf8);
    if (!isAscii(utf8)) {
        convert(utf8, "CP932", "UTF-8", "?", out);
    }
    return out;
}

std::string cp932ToUtf8(std::string_view cp932) {
    return Cp932Decoder().toUtf8(cp932);
}

Cp932Decoder::~Cp932Decoder() {
    if (state_) {
        iconv_close(static_cast<iconv_t>(state_));
    }
}

Cp932Decoder::Cp932Decoder(Cp932Decoder&& other) noexcept : state_(other.state_) {
    // The descriptor now has one owner and is closed once; `other` would open its own on its next
    // use.
    other.state_ = nullptr;
}

std::string Cp932Decoder::toUtf8(std::string_view cp932) {
    if (isAscii(cp932)) {
        return std::string(cp932);
    }
    if (!state_) {
        const iconv_t cd = iconv_open("UTF-8", "CP932");
        // `state_` stays null here, so the next non-ASCII text tries to open it again.
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            return std::string(cp932);
        }
        state_ = cd;
    }
    // The descriptor is reused, so it goes back to its initial state before each text.
    iconv(static_cast<iconv_t>(state_), nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(cp932.size() + cp932.size() / 2);
    convertAll(static_cast<iconv_t>(state_), cp932, true, "\xEF\xBF\xBD", out);
    return out;
}

bool convertToCp932(std::string_view text, const char* fromCode, std::string& out) {
    return convert(text, "CP932", fromCode, "?", out);
}

namespace {

// Bytes of the UTF-8 character that starts with `lead` (1 for a stray byte).
size_t utf8Width(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace

Cp932Split splitForCp932(std::string_view utf8) {
    Cp932Split split;
    for (size_t i = 0; i < utf8.size();) {
        // substr stops at the end of the text, so a truncated last character is just shorter.
        const std::string_view character =
            utf8.substr(i, utf8Width(static_cast<unsigned char>(utf8[i])));
        i += character.size();
        const std::string bytes = utf8ToCp932(character);
        // Converting one character at a time shows which ones fail: "?" stands for a failure
        // unless it was typed.
        if (bytes == "?" && character != "?") {
            split.leftOut += character;
        } else {
            split.cp932 += bytes;
            split.kept += character;
        }
    }
    return split;
}

size_t cp932CutLength(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text.size();
    }
    // Walks from the start because a second byte can also lie in the lead byte range. For 82 A0 82
    // A2 and a limit of 3, the second pair would end at 4, so the result is 2.
    size_t i = 0;
    while (i < maxBytes) {
        size_t width = isCp932LeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (i + width > maxBytes) {
            break;
        }
        i += width;
    }
    return i;
}

std::string_view cp932Cut(std::string_view text, size_t maxBytes) {
    // The result points into the storage of `text` and must not outlive it.
    return text.substr(0, cp932CutLength(text, maxBytes));
}

} // namespace plandrax
