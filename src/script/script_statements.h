// The statements of the script language. Each statement reads its words when the script is
// parsed (so that a malformed script runs nothing) and returns the action it runs.
//
// To add a statement, add a row to the table of its family (the families are listed in
// scriptStatements()); a new family is a file with its table and one line in that list.
#pragma once

#include "script/script_args.h"

#include <functional>
#include <span>
#include <string_view>

namespace plandrax {

class ScriptSession;

using ScriptAction = std::function<void(ScriptSession&)>;

struct ScriptStatement {
    std::string_view name;
    // Reads the words after the name (throwing ScriptError); `line` is the statement's line.
    std::function<ScriptAction(ScriptArgs& args, int line)> parse;
};

// The families.
std::span<const ScriptStatement> viewStatements();      // window, zoom, origin, fit, scroll
std::span<const ScriptStatement> pointerStatements();   // press, move, release, click, ...
std::span<const ScriptStatement> keyStatements();       // key, hold, free, type
std::span<const ScriptStatement> commandStatements();   // command, choose, wait
std::span<const ScriptStatement> answerStatements();    // answer, input, file
std::span<const ScriptStatement> outputStatements();    // show, save, export-*
std::span<const ScriptStatement> clipboardStatements(); // clipboard

// The statement called `name`, or nullptr.
const ScriptStatement* findStatement(std::string_view name);

} // namespace plandrax
