// Reading a statement's words: numbers, points, texts, modifiers and key words.
#pragma once

#include "interaction/view_keys.h"
#include "script/script_words.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace plandrax {

// A point of a pointer statement: sheet units, or client pixels when written "px X Y".
struct ScriptPoint {
    bool pixels = false;
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const ScriptPoint&) const = default;
};

// The words after the statement's name, read from the front. Every reader throws ScriptError
// naming what it expected.
class ScriptArgs {
public:
    explicit ScriptArgs(std::vector<ScriptWord> words) : words_(std::move(words)) {}

    bool atEnd() const { return next_ == words_.size(); }
    // The next word when it is the unquoted `word`; it is then taken.
    bool take(std::string_view word);
    // The next word is a text in double quotes.
    bool atText() const { return !atEnd() && words_[next_].quoted; }

    // A whole number from `min` to `max`.
    int32_t number(std::string_view what, int32_t min = -CoordinateLimit,
                   int32_t max = CoordinateLimit);
    ScriptPoint point();
    // An unquoted word.
    std::string name(std::string_view what);
    // A text in double quotes.
    std::string text(std::string_view what);
    // An unquoted word, one of `choices`.
    std::string choice(std::string_view what, std::initializer_list<std::string_view> choices);
    // The remaining words, each one of "shift", "ctrl" and (with `alt`) "alt".
    Modifiers modifiers(bool alt = false);
    // The remaining words as they are (dialog answers check them when taken).
    std::vector<ScriptWord> rest();
    // Throws unless every word was read.
    void end() const;

    // Coordinates and amounts beyond this are refused, so that no conversion overflows.
    static constexpr int32_t CoordinateLimit = 10'000'000;

private:
    const ScriptWord& word(std::string_view what);

    std::vector<ScriptWord> words_;
    size_t next_ = 0;
};

} // namespace plandrax
