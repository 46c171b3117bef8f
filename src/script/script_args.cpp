// Reading a statement's words.
#include "script/script_args.h"

#include <charconv>

namespace plandrax {

// The word counts as read before the caller has checked it, so a reader that then throws does not
// put it back. The reference points into words_ and holds only while that vector is left alone.
const ScriptWord& ScriptArgs::word(std::string_view what) {
    if (atEnd()) {
        throw ScriptError("missing " + std::string(what));
    }
    return words_[next_++];
}

bool ScriptArgs::take(std::string_view word) {
    // A quoted word is no key word, so the text "px" is left for another reader. A false return
    // leaves the position where it was.
    if (atEnd() || words_[next_].quoted || words_[next_].text != word) {
        return false;
    }
    ++next_;
    return true;
}

int32_t ScriptArgs::number(std::string_view what, int32_t min, int32_t max) {
    const ScriptWord& w = word(what);
    int32_t value = 0;
    const char* first = w.text.data();
    const char* last = first + w.text.size();
    const auto [end, fault] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so the test of end refuses "12a",
    // which would otherwise pass as 12. A value too large for int32_t is a fault too: 3000000000
    // is malformed, while 20000000 parses and then fails the default range.
    if (w.quoted || w.text.empty() || fault != std::errc() || end != last) {
        throw ScriptError("malformed number " + quoteText(w.text) + " for " + std::string(what));
    }
    if (value < min || value > max) {
        throw ScriptError(std::string(what) + " " + w.text + " is outside " + std::to_string(min) +
                          ".." + std::to_string(max));
    }
    return value;
}

ScriptPoint ScriptArgs::point() {
    const bool pixels = take("px");
    const int32_t x = number(pixels ? "pixel x" : "x");
    const int32_t y = number(pixels ? "pixel y" : "y");
    return {pixels, x, y};
}

std::string ScriptArgs::name(std::string_view what) {
    const ScriptWord& w = word(what);
    if (w.quoted) {
        throw ScriptError(std::string(what) + " must be a word, not the text " + quoteText(w.text));
    }
    return w.text;
}

std::string ScriptArgs::text(std::string_view what) {
    const ScriptWord& w = word(what);
    if (!w.quoted) {
        throw ScriptError(std::string(what) + " must be a text in double quotes, not " + w.text);
    }
    return w.text;
}

std::string ScriptArgs::choice(std::string_view what,
                               std::initializer_list<std::string_view> choices) {
    const ScriptWord& w = word(what);
    std::string listed;
    for (std::string_view c : choices) {
        if (!w.quoted && w.text == c) {
            return w.text;
        }
        listed += (listed.empty() ? "" : ", ") + std::string(c);
    }
    throw ScriptError(std::string(what) + " must be one of " + listed + ", not " +
                      quoteText(w.text));
}

Modifiers ScriptArgs::modifiers(bool alt) {
    Modifiers held;
    // Reads to the last word, so callers need no end() after it. A repeated "shift" only sets the
    // same flag again.
    while (!atEnd()) {
        const std::string m = alt ? choice("modifier", {"shift", "ctrl", "alt"})
                                  : choice("modifier", {"shift", "ctrl"});
        held.shift |= m == "shift";
        held.ctrl |= m == "ctrl";
        held.alt |= m == "alt";
    }
    return held;
}

std::vector<ScriptWord> ScriptArgs::rest() {
    std::vector<ScriptWord> taken(words_.begin() + std::ptrdiff_t(next_), words_.end());
    // Marks the copied words as read, so a later end() does not refuse them.
    next_ = words_.size();
    return taken;
}

void ScriptArgs::end() const {
    if (!atEnd()) {
        throw ScriptError("unexpected " + quoteText(words_[next_].text));
    }
}

} // namespace plandrax
