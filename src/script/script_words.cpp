// The words of a script line, and quoted texts.
#include "script/script_words.h"

#include <cstdio>
#include <cstdlib>

namespace plandrax {
namespace {

// Splits a script line into words from left to right, and writes texts back in quotes. The reading
// functions share the index `at`, which each moves over what it has consumed. quoteText writes
// only escapes that the reader accepts, so a quoted text splits back into the same characters. A
// carriage return counts as a blank, so one at the end of a line does not stick to the last word.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

char unescaped(char c) {
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case '\\':
    case '"':
        return c;
    default:
        throw ScriptError(std::string("unknown escape \\") + c + " in a text");
    }
}

// The character of "\xNN" with line[at] == 'x'; `at` ends on the last digit.
char hexEscaped(std::string_view line, size_t& at) {
    // `at` is inside the line, so at + 1 is at most its length, which substr accepts. Near the end
    // of the line fewer than two characters come back, and the size test below refuses them.
    const std::string digits(line.substr(at + 1, 2));
    char* end = nullptr;
    const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    if (digits.size() != 2 || *end != '\0') {
        throw ScriptError("\\x takes two hexadecimal digits");
    }
    at += 2;
    return char(value);
}

// The quoted text starting at line[at] == '"'; `at` ends after the closing quote.
std::string quotedText(std::string_view line, size_t& at) {
    std::string text;
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            return text;
        }
        if (c == '\\') {
            // A backslash as the last character leaves nothing to escape, so the text counts as
            // unterminated.
            if (++at == line.size()) {
                break;
            }
            text.push_back(line[at] == 'x' ? hexEscaped(line, at) : unescaped(line[at]));
        } else {
            text.push_back(c);
        }
    }
    throw ScriptError("a text has no closing \"");
}

} // namespace

std::vector<ScriptWord> splitScriptLine(std::string_view line) {
    std::vector<ScriptWord> words;
    size_t at = 0;
    while (at < line.size()) {
        if (isBlank(line[at])) {
            ++at;
        } else if (line[at] == '#') {
            break;
        } else if (line[at] == '"') {
            // An empty pair of quotes still gives a word, with empty text and `quoted` set.
            words.push_back({quotedText(line, at), true});
        } else {
            const size_t start = at;
            // A quote or '#' ends a bare word even without a blank before it: ab"c d" gives the
            // words ab and c d, and ab#c gives just ab.
            while (at < line.size() && !isBlank(line[at]) && line[at] != '"' && line[at] != '#') {
                ++at;
            }
            words.push_back({std::string(line.substr(start, at - start)), false});
        }
    }
    return words;
}

std::string quoteText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
        case '"':
            out += '\\';
            out += c;
            break;
        default:
            // Without the cast, bytes from 0x80 up would be negative where char is signed and
            // would be escaped too.
            if (static_cast<unsigned char>(c) < 0x20) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", unsigned(c));
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace plandrax
