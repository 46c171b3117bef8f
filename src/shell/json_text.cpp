// Writing text as a JSON string.
#include "shell/json_text.h"

#include <cstdio>

namespace plandrax {

std::string jsonText(std::string_view utf8) {
    std::string out = "\"";
    // The control character test below compares unsigned values: where char is signed, the bytes
    // of a multi-byte UTF-8 character are negative and would be escaped one by one.
    for (char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace plandrax
