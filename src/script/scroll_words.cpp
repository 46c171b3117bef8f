// The words of the scroll bars' actions in scripts.
#include "script/scroll_words.h"

#include <utility>

namespace plandrax {
namespace {

// Translates scroll codes to script words and back through one table, so a row added here serves
// both directions. An unknown word gives an empty optional, which the caller must test unless it
// has already limited the words.
constexpr std::pair<std::string_view, ScrollCode> ScrollWords[] = {
    {"line-back", ScrollCode::LineBack}, {"line-forward", ScrollCode::LineForward},
    {"page-back", ScrollCode::PageBack}, {"page-forward", ScrollCode::PageForward},
    {"track", ScrollCode::ThumbTrack},   {"position", ScrollCode::ThumbPosition},
    {"end", ScrollCode::EndScroll},
};

} // namespace

std::string_view scrollCodeWord(ScrollCode code) {
    for (const auto& [word, c] : ScrollWords) {
        if (c == code) {
            return word;
        }
    }
    // Reached only by a code that has no row; EndScroll is found in the table.
    return "end";
}

std::optional<ScrollCode> scrollCodeNamed(std::string_view word) {
    for (const auto& [w, code] : ScrollWords) {
        if (w == word) {
            return code;
        }
    }
    return std::nullopt;
}

} // namespace plandrax
