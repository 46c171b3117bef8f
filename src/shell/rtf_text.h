// The text of an RTF document, for the program's own help window.
#pragma once

#include <string>
#include <string_view>

namespace plandrax {

// The plain text of `rtf` in UTF-8: paragraphs end in a line break, "\uN" characters and
// "\'hh" bytes (code page 932) become their characters, and the font, colour, style and
// information tables, pictures and "\*" destinations are left out. Formatting is dropped.
std::string rtfToText(std::string_view rtf);

} // namespace plandrax
