// The words of a script line, and texts quoted as scripts and transcripts write them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

// A fault in a script statement; the runner reports it with the script's name and line.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A fault found at another line than the running statement's (a dialog that cannot take the
// answer queued at `line`).
struct ScriptLineError : ScriptError {
    ScriptLineError(int at, const std::string& text) : ScriptError(text), line(at) {}
    int line;
};

// One word of a line; `quoted` for a text written in double quotes.
struct ScriptWord {
    std::string text;
    bool quoted = false;

    bool operator==(const ScriptWord&) const = default;
};

// Splits a line at blanks. A text in double quotes is one word and takes the escapes \n, \t,
// \\, \" and \xNN; '#' outside a text starts a comment. Throws ScriptError for an unterminated text
// or an unknown escape.
std::vector<ScriptWord> splitScriptLine(std::string_view line);

// `text` in double quotes with the same escapes (control characters other than \n and \t as
// \xNN).
std::string quoteText(std::string_view text);

} // namespace plandrax
