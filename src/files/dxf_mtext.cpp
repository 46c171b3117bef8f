// MTEXT entities: one text figure per line, formatting codes removed, wrapped at the width of the
// text's box.
#include "files/dxf_texts.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace plandrax {
namespace {

// The MTEXT's whole text: the chunks of group 3, then group 1.
std::string wholeText(const DxfValues& values) {
    std::string out;
    for (const DxfPair& pair : values.pairs()) {
        if (pair.code == 3) {
            out.append(pair.value);
        }
    }
    return out.append(values.value(1));
}

// The end of a formatting code with a value ("\H2.5;"), just past its semicolon.
size_t afterValue(std::string_view s, size_t i) {
    const size_t semicolon = s.find(';', i);
    return semicolon == std::string_view::npos ? s.size() : semicolon + 1;
}

// The plain lines of an MTEXT's text: \P and line feeds break lines; \~ is a space; \\, \{ and
// \} are the characters; \S stacks a fraction, read as "a/b"; codes with values (\A \C \F \H \Q
// \T \W \p) and switches (\L \l \O \o \K \k) and the braces of groups leave nothing.
// `doubleByte`: the text is CP932, whose second bytes may be backslashes.
std::vector<std::string> plainLines(std::string_view s, bool doubleByte) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (doubleByte && isCp932LeadByte(static_cast<unsigned char>(c)) && i + 1 < s.size()) {
            lines.back().append(s.substr(i, 2));
            i += 2;
        } else if (c == '{' || c == '}') {
            ++i;
        } else if (c != '\\' || i + 1 >= s.size()) {
            lines.back().push_back(c);
            ++i;
        } else {
            const char code = s[i + 1];
            if (code == 'P') {
                lines.emplace_back();
                i += 2;
            } else if (code == '~') {
                lines.back().push_back(' ');
                i += 2;
            } else if (code == '\\' || code == '{' || code == '}') {
                lines.back().push_back(code);
                i += 2;
            } else if (std::string_view("LlOoKkNn").find(code) != std::string_view::npos) {
                i += 2;
            } else if (code == 'S') {
                const size_t stop = s.find(';', i);
                const size_t n = stop == std::string_view::npos ? s.size() : stop - i - 2;
                for (char d : s.substr(i + 2, n)) {
                    lines.back().push_back(d == '^' || d == '#' ? '/' : d);
                }
                i = afterValue(s, i);
            } else if (std::string_view("ACFfHQTWp").find(code) != std::string_view::npos) {
                i = afterValue(s, i);
            } else {
                lines.back().push_back(c); // \U+XXXX and the rest stay for the text conversion
                ++i;
            }
        }
    }
    return lines;
}

// Splits `line` (CP932) at blanks into pieces of at most `width` bytes where it can.
std::vector<std::string> wrapped(const std::string& line, size_t width) {
    std::vector<std::string> out;
    std::string current;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t blank = std::min(line.find(' ', start), line.size());
        const std::string word = line.substr(start, blank - start);
        if (!current.empty() && current.size() + 1 + word.size() > width) {
            out.push_back(current);
            current = word;
        } else {
            current += (current.empty() ? "" : " ") + word;
        }
        start = blank + 1;
    }
    out.push_back(current);
    return out;
}

} // namespace

void convertMText(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                  DxfImporter& importer) {
    const double height = values.number(40, 2.5);
    std::vector<std::string> lines;
    const double boxWidth = values.number(41);
    // A byte is about half a character height wide, as this program draws half-width letters.
    const size_t width =
        boxWidth > 0 && height > 0 ? size_t(std::max(1.0, 2.0 * boxWidth / height)) : SIZE_MAX;
    for (const std::string& line :
         plainLines(wholeText(values), importer.encoding.fromCode.empty())) {
        for (std::string& piece : wrapped(importer.cp932(line), width)) {
            lines.push_back(std::move(piece));
        }
    }
    const int32_t attachment = std::clamp(values.integer(71, 1), 1, 9);
    const double spacing = height * 5.0 / 3.0 * values.number(44, 1.0);
    const double block = height + spacing * double(lines.size() - 1);
    // Attachment rows: top, middle, bottom; the first line's middle below the anchor in heights.
    const int32_t row = (attachment - 1) / 3;
    const double firstRise = row == 0   ? -0.5 * height
                             : row == 1 ? block / 2 - 0.5 * height
                                        : block - 0.5 * height;
    DxfTextPlace place;
    place.height = height;
    place.alignment = (attachment - 1) % 3;
    place.rotation = values.has(11) ? std::atan2(values.number(21), values.number(11))
                                    : values.number(50) / 180.0 * std::numbers::pi;
    const DxfPoint anchor = values.point(10);
    const DxfPoint up{-std::sin(place.rotation), std::cos(place.rotation)};
    // The decoder read the box width (41) as a width ratio and the attachment (71) as spacing.
    Figure text = attributes;
    text.kind = KindText;
    text.pattern = 1;
    text.lineType = 10;
    text.flags = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double rise = firstRise - spacing * double(i);
        place.anchor = {anchor.x + up.x * rise, anchor.y + up.y * rise};
        if (!lines[i].empty()) {
            addText(place, lines[i], text, context, importer);
        }
    }
}

} // namespace plandrax
