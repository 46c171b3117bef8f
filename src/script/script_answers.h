// The answer forms of the script language: a statement that queues an answer for the next
// dialog of one kind, and how that dialog takes it.
//
// To answer a new dialog, add its form to AnswerForms in script_answer_statements.cpp: the
// statement's name, the dialog's name (its DialogRules::dialogName()), the check of the words,
// the function that fills the dialog's fields from them, and the one that writes the
// statement for what the user did in the dialog (for recordings).
#pragma once

#include "platform/dialog_rules.h"
#include "platform/host.h"
#include "script/script_args.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

// An answer statement waiting for its dialog: its line and its words after the name.
struct QueuedAnswer {
    int line = 0;
    std::string statement;
    std::vector<ScriptWord> words;
};

// The message boxes and file choosers of the host take the answers of these kinds.
inline constexpr std::string_view MessageDialog = "message";
inline constexpr std::string_view FileDialog = "file";

struct AnswerForm {
    std::string_view statement;
    std::string_view dialog;
    // Reads the words when the script is parsed (throwing ScriptError).
    void (*check)(ScriptArgs& args);
    // Fills `dialog` from the answer (nullptr: none was queued, the dialog is cancelled) and
    // returns its end code, with what the transcript shows after the dialog's name in `shown`;
    // throws ScriptLineError when the answer cannot be given to this dialog. Nothing for the
    // host's own boxes.
    int (*fill)(DialogRules& dialog, const QueuedAnswer* answer, std::string& shown);
    // The statement that answers the dialog as the user did, who closed it with `code`.
    std::string (*record)(const DialogRules& dialog, int code);
    // A second dialog that takes the answers of this form from the same queue, or empty.
    std::string_view alsoDialog = {};
};

// The statements that answer the host's own boxes as the user did.
std::string recordedAnswer(Answer answer);
std::string recordedFile(const std::optional<std::string>& path);

std::span<const AnswerForm> answerForms();
// The form whose answers the dialog called `dialog` takes, or nullptr. Its answers wait in the
// queue of the form's `dialog`.
const AnswerForm* answerFormFor(std::string_view dialog);

} // namespace plandrax
