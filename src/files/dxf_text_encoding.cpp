// Text encodings of foreign DXF files: code pages, UTF-8 and \U+XXXX escapes, read into CP932.
#include "files/dxf_text_encoding.h"

#include "files/dxf_pairs.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cctype>

namespace plandrax {
namespace {

bool allDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of an "ACnnnn" version; 0 when it has none.
int acadVersionNumber(std::string_view version) {
    return version.starts_with("AC") ? leadingInteger(version.substr(2)) : 0;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// The code point of a "\U+XXXX" escape at the start of `s`, or -1.
int32_t unicodeEscape(std::string_view s) {
    if (s.size() < 7 || !s.starts_with("\\U+")) {
        return -1;
    }
    int32_t cp = 0;
    for (char c : s.substr(3, 4)) {
        const int d = hexDigit(c);
        if (d < 0) {
            return -1;
        }
        cp = cp * 16 + d;
    }
    // A control character (a line break above all) would end the value line inside the text.
    return cp < 0x20 ? -1 : cp;
}

std::string utf8Of(int32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Replaces each \U+XXXX escape of a CP932 text by its character. A backslash that is the second
// byte of a double-byte character starts no escape.
std::string withEscapesDecoded(std::string_view cp932) {
    std::string out;
    for (size_t i = 0; i < cp932.size(); ++i) {
        if (isCp932LeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size()) {
            out.append(cp932.substr(i++, 2));
            continue;
        }
        const int32_t cp = unicodeEscape(cp932.substr(i));
        if (cp < 0) {
            out += cp932[i];
            continue;
        }
        out += utf8ToCp932(utf8Of(cp));
        i += 6;
    }
    return out;
}

bool needsConversion(std::string_view value, const DxfTextEncoding& encoding) {
    if (encoding.unicodeEscapes && value.find("\\U+") != std::string_view::npos) {
        return true;
    }
    return !encoding.fromCode.empty() && !isAscii(value);
}

} // namespace

std::string textToCp932(std::string_view value, const DxfTextEncoding& encoding) {
    std::string text(value);
    std::string converted;
    if (!encoding.fromCode.empty() && !isAscii(value) &&
        convertToCp932(value, encoding.fromCode.c_str(), converted)) {
        text = std::move(converted);
    }
    return encoding.unicodeEscapes ? withEscapesDecoded(text) : text;
}

std::string iconvCodePage(std::string_view dwgCodePage) {
    const std::string name = upperAscii(dwgCodePage);
    if (name == "ANSI_932" || name == "DOS932") {
        return {};
    }
    for (std::string_view prefix : {"ANSI_", "DOS"}) {
        if (name.starts_with(prefix) && allDigits(std::string_view(name).substr(prefix.size()))) {
            return "CP" + name.substr(prefix.size());
        }
    }
    if (name.starts_with("ISO8859-")) {
        return "ISO-" + name.substr(3);
    }
    for (std::string_view known : {"MACINTOSH", "BIG5", "GB2312", "JOHAB"}) {
        if (name == known) {
            return name;
        }
    }
    return name == "KSC5601" ? "CP949" : std::string();
}

DxfTextEncoding dxfTextEncoding(const DxfHeader& header) {
    if (!header.isForeign()) {
        return {};
    }
    if (acadVersionNumber(header.acadVersion) >= 1021) {
        return {"UTF-8", true};
    }
    return {iconvCodePage(header.codePage), true};
}

void convertEntityTexts(std::string& entity, const DxfTextEncoding& encoding) {
    // Most entities are plain ASCII without escapes: one quick look settles them.
    const bool mayConvert = std::any_of(entity.begin(), entity.end(), [](char c) {
        return c == '\\' || static_cast<unsigned char>(c) >= 0x80;
    });
    if (!mayConvert || (encoding.fromCode.empty() && !encoding.unicodeEscapes)) {
        return;
    }
    std::string out;
    size_t copied = 0;
    forEachDxfPair(entity, [&](const DxfPair& pair) {
        if (pair.code != 1 || !needsConversion(pair.value, encoding)) {
            return;
        }
        const size_t at = static_cast<size_t>(pair.value.data() - entity.data());
        out.append(entity, copied, at - copied);
        out += textToCp932(pair.value, encoding);
        copied = at + pair.value.size();
    });
    if (copied > 0) {
        out.append(entity, copied);
        entity = std::move(out);
    }
}

} // namespace plandrax
