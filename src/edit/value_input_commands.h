// The attribute commands that ask for a value ("任意"): text height, line width, text angle
// and width ratio, typed into the one-value dialog.
#pragma once

#include "edit/attribute_commands.h"
#include "interaction/ninput.h"

#include <functional>
#include <optional>
#include <string_view>

namespace plandrax {

// Told when the typed text holds no number; the dialog then opens again with the text.
inline constexpr const char* NotANumberMessage = "数値を入力してください。";

struct ValueInputCommand {
    int id;
    const char* initialText;
    const char* prompt;
    // Read with evaluateExpression; otherwise the leading plain number.
    bool expression;
    // The attribute command that a typed value (clamped to the command's range) runs as.
    AttributeCommand (*commandFor)(double typed);
};

const ValueInputCommand* findValueInputCommand(int id);

// The attribute command that a typed text runs as; nothing when the text holds no number.
std::optional<AttributeCommand> readTypedValue(const ValueInputCommand& command,
                                               std::string_view text);

// Shows `dialog` until `read` accepts what was typed: a text it refuses is told
// (NotANumberMessage) and asked again with what the user typed. False on Cancel.
bool askValue(Host& host, Ninput& dialog, const std::function<bool(const Ninput&)>& read);

// Asks for the value and runs it; Cancel changes nothing. A text without a number is told
// and asked again, with what the user typed.
void runValueInputCommand(CPlandraxDoc& doc, const ValueInputCommand& command);

} // namespace plandrax
