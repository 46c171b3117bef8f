// The answer statements, each queued for the next dialog of its kind:
//   answer ok|yes|no|cancel        the next message box
//   file "PATH" | file cancel      the next file chooser
//   input "TEXT" [realsize]        the next one-value dialog "任意入力" ("input cancel" cancels)
//   input "RIGHT" "UP" [deform]    the next numeric move "移動量数値入力" instead
//   adjust rotate|scale|height|ratio|cancel   the next dialog "＋－キーを使う"
//   paper "PAPER" landscape|portrait "SCALE" [thin|nothin] [reflines|noreflines] [grid|nogrid]
//                                  the next paper setup "用紙の設定" ("paper cancel" cancels);
//                                  a check box not named stays as shown
//   parts STEP ...                 the next parts browser "部品の選択" (script_parts_answer.h)
#include "display/paper_setup.h"
#include "interaction/move.h"
#include "interaction/ninput.h"
#include "interaction/pnksel.h"
#include "script/script_answers.h"
#include "script/script_parts_answer.h"
#include "script/script_session.h"
#include "script/script_statements.h"

#include <vector>

namespace plandrax {
namespace {

// Runs while the script is parsed, so a wrong word is refused before any statement is carried out.
// The form has no fill function, because the host's own message box takes the queued word.
void checkMessageAnswer(ScriptArgs& args) {
    args.choice("answer", {"ok", "yes", "no", "cancel"});
    args.end();
}

// "cancel", or a text and what `more` reads after it.
void checkCancelOrText(ScriptArgs& args, std::string_view what, void (*more)(ScriptArgs&)) {
    // Only an unquoted cancel is taken here. A quoted "cancel" goes on to be read as a text, so a
    // file or value of that name can still be given.
    if (args.take("cancel")) {
        args.end();
        return;
    }
    args.text(what);
    more(args);
}

void checkFileAnswer(ScriptArgs& args) {
    checkCancelOrText(args, "file path", [](ScriptArgs& a) { a.end(); });
}

// One value with its option, or two (the numeric move's right and up) with theirs.
void checkInputAnswer(ScriptArgs& args) {
    checkCancelOrText(args, "input value", [](ScriptArgs& a) {
        // Looked up before the second text is read, because it also decides which option may
        // follow: "5" realsize and "5" "3" deform pass, while "5" deform is refused.
        const bool twoValues = a.atText();
        if (twoValues) {
            a.text("up value");
        }
        if (!a.atEnd()) {
            a.choice("input option", {twoValues ? "deform" : "realsize"});
        }
        a.end();
    });
}

// True when the answer cancels, with what the transcript shows for it.
bool cancels(const QueuedAnswer* answer, std::string& shown) {
    // The parse-time check lets the first word be either a quoted text or the bare cancel, so its
    // quoting alone tells them apart and there is always a first word. A null answer means none
    // was queued, which also cancels.
    if (answer && answer->words.front().quoted) {
        return false;
    }
    shown += answer ? "cancel" : "cancel (default)";
    return true;
}

// An option in second place is unquoted, so "5" realsize counts as one value and "5" "3" as two.
bool hasTwoValues(const QueuedAnswer& answer) {
    return answer.words.size() > 1 && answer.words[1].quoted;
}

// The prompt and the value the dialog offered go into `shown` before the fields are overwritten,
// so the transcript reads as offered value, arrow, given answer.
int fillNinput(Ninput& dialog, const QueuedAnswer* answer, std::string& shown) {
    shown = quoteText(dialog.prompt) + " " + quoteText(dialog.value) + " -> ";
    if (cancels(answer, shown)) {
        return DialogCancel;
    }
    // The check accepts one or two values because both dialogs share the statement. Which of them
    // opens is known only now, so the count is compared here and the error carries the line of the
    // queued statement.
    if (hasTwoValues(*answer)) {
        throw ScriptLineError(answer->line,
                              std::string("the dialog ") + Ninput::Title + " takes one value");
    }
    const ScriptWord& first = answer->words.front();
    // With two values ruled out above, a second word can only be realsize.
    const bool realSize = answer->words.size() > 1;
    if (realSize && !dialog.realSizeEnabled) {
        throw ScriptLineError(answer->line, std::string("the check box ") + Ninput::RealSizeLabel +
                                                " is greyed in this dialog");
    }
    dialog.value = first.text;
    dialog.realSize = realSize;
    shown += quoteText(first.text) + (realSize ? " realsize" : "");
    return DialogOk;
}

// The counterpart of fillNinput for two values. On cancel the dialog's fields stay as they were.
int fillMove(Move& dialog, const QueuedAnswer* answer, std::string& shown) {
    shown = quoteText(dialog.prompt) + " " + quoteText(dialog.right) + " " + quoteText(dialog.up) +
            " -> ";
    if (cancels(answer, shown)) {
        return DialogCancel;
    }
    if (!hasTwoValues(*answer)) {
        throw ScriptLineError(answer->line, std::string("the dialog ") + Move::Title +
                                                " takes two values, right and up");
    }
    dialog.right = answer->words[0].text;
    dialog.up = answer->words[1].text;
    // Two values take the first two words, so a third is the option: "10" "5" deform has three
    // words and sets it, "10" "5" leaves it off.
    dialog.deform = answer->words.size() > 2;
    shown +=
        quoteText(dialog.right) + " " + quoteText(dialog.up) + (dialog.deform ? " deform" : "");
    return DialogOk;
}

// Both dialogs draw on one queue, and the dialog's real type picks the filler. The reference cast
// throws std::bad_cast for a dialog that is neither.
int fillInput(DialogRules& rules, const QueuedAnswer* answer, std::string& shown) {
    if (auto* move = dynamic_cast<Move*>(&rules)) {
        return fillMove(*move, answer, shown);
    }
    return fillNinput(dynamic_cast<Ninput&>(rules), answer, shown);
}

// The adjust dialog's buttons in the order of Pnksel::Choices.
constexpr std::string_view AdjustWords[] = {"rotate", "scale", "height", "ratio"};

void checkAdjustAnswer(ScriptArgs& args) {
    args.choice("adjust", {"rotate", "scale", "height", "ratio", "cancel"});
    args.end();
}

// The position of the word in AdjustWords is the index into Pnksel::Choices, so scale, at index 1,
// gives the label and end code of Choices[1]. The two lists must keep the same order.
int fillPnksel(DialogRules&, const QueuedAnswer* answer, std::string& shown) {
    // The loop is skipped when no answer is queued. The word cancel matches no entry, so both
    // cases end in the cancel below.
    for (size_t i = 0; answer && i < std::size(AdjustWords); ++i) {
        if (answer->words.front().text == AdjustWords[i]) {
            shown = quoteText(Pnksel::Choices[i].label);
            return Pnksel::Choices[i].endCode;
        }
    }
    shown = answer ? "cancel" : "cancel (default)";
    return DialogCancel;
}

// The paper setup's check boxes as words: on, off.
struct PaperBox {
    std::string_view on;
    std::string_view off;
    // The member this pair of words sets, so that filling and recording work from the same table.
    bool PaperSetup::*field;
};
constexpr PaperBox PaperBoxes[] = {{"thin", "nothin", &PaperSetup::thinAsMedium},
                                   {"reflines", "noreflines", &PaperSetup::printRefLines},
                                   {"grid", "nogrid", &PaperSetup::grid}};

void checkPaperAnswer(ScriptArgs& args) {
    checkCancelOrText(args, "paper size", [](ScriptArgs& a) {
        a.choice("orientation", {"landscape", "portrait"});
        a.text("scale");
        // The boxes may come in any order, and reading up to the end makes a separate end check
        // needless.
        while (!a.atEnd()) {
            a.choice("check box", {"thin", "nothin", "reflines", "noreflines", "grid", "nogrid"});
        }
    });
}

int fillPaperSetup(DialogRules& rules, const QueuedAnswer* answer, std::string& shown) {
    PaperSetup& dialog = dynamic_cast<PaperSetup&>(rules);
    shown = quoteText(dialog.paperText) + " " + quoteText(dialog.scaleText) + " -> ";
    if (!answer || !answer->words.front().quoted) {
        shown += answer ? "cancel" : "cancel (default)";
        return DialogCancel;
    }
    const std::vector<ScriptWord>& words = answer->words;
    dialog.paperText = words[0].text;
    dialog.portrait = words[1].text == "portrait";
    dialog.scaleText = words[2].text;
    // The first three words are paper, orientation and scale; the rest are boxes. They are applied
    // in order, so for grid nogrid the later word wins and the box ends up off.
    for (size_t i = 3; i < words.size(); ++i) {
        for (const PaperBox& box : PaperBoxes) {
            if (words[i].text == box.on || words[i].text == box.off) {
                dialog.*box.field = words[i].text == box.on;
            }
        }
    }
    shown += quoteText(dialog.paperText) + " " + words[1].text + " " + quoteText(dialog.scaleText);
    return DialogOk;
}

// Writes all three boxes out, even those the user left alone, so a replay does not depend on what
// the dialog shows at that time.
std::string recordPaperSetup(const DialogRules& rules, int code) {
    const auto& dialog = dynamic_cast<const PaperSetup&>(rules);
    if (code != DialogOk) {
        return "paper cancel";
    }
    std::string words = "paper " + quoteText(dialog.paperText) +
                        (dialog.portrait ? " portrait " : " landscape ") +
                        quoteText(dialog.scaleText);
    for (const PaperBox& box : PaperBoxes) {
        words += ' ';
        words += dialog.*box.field ? box.on : box.off;
    }
    return words;
}

std::string recordInput(const DialogRules& rules, int code) {
    if (code != DialogOk) {
        return "input cancel";
    }
    // Tests for the two-value dialog first, as fillInput does, and writes words that
    // checkInputAnswer accepts.
    if (const auto* move = dynamic_cast<const Move*>(&rules)) {
        return "input " + quoteText(move->right) + " " + quoteText(move->up) +
               (move->deform ? " deform" : "");
    }
    const auto& dialog = dynamic_cast<const Ninput&>(rules);
    return "input " + quoteText(dialog.value) + (dialog.realSize ? " realsize" : "");
}

// The reverse of fillPnksel: finds the word by end code, and records any code outside the choices
// as a cancel.
std::string recordPnksel(const DialogRules&, int code) {
    for (size_t i = 0; i < std::size(AdjustWords); ++i) {
        if (Pnksel::Choices[i].endCode == code) {
            return "adjust " + std::string(AdjustWords[i]);
        }
    }
    return "adjust cancel";
}

// The input row names move as its second dialog, so answers for both wait in the Ninput queue in
// script order.
constexpr AnswerForm AnswerForms[] = {
    {"answer", MessageDialog, checkMessageAnswer, nullptr, nullptr},
    {"file", FileDialog, checkFileAnswer, nullptr, nullptr},
    {"input", "Ninput", checkInputAnswer, fillInput, recordInput, "move"},
    {"adjust", "pnksel", checkAdjustAnswer, fillPnksel, recordPnksel},
    {"paper", "psetup", checkPaperAnswer, fillPaperSetup, recordPaperSetup},
    {"parts", "bhin", checkPartsAnswer, fillPartsBrowser, recordPartsBrowser},
};

// Works in two stages: the words are checked at parse time, and the returned action queues the
// answer when the statement runs.
std::function<ScriptAction(ScriptArgs&, int)> answerStatement(const AnswerForm& form) {
    return [form](ScriptArgs& args, int line) -> ScriptAction {
        const std::vector<ScriptWord> words = args.rest();
        // The check reads from its own copy, so the words that get queued stay complete.
        ScriptArgs check(words);
        form.check(check);
        QueuedAnswer answer{line, std::string(form.statement), words};
        return [answer, dialog = std::string(form.dialog)](ScriptSession& s) {
            s.host.queueAnswer(dialog, answer);
        };
    };
}

} // namespace

std::string recordedAnswer(Answer answer) {
    return "answer " + answerWord(answer);
}

std::string recordedFile(const std::optional<std::string>& path) {
    return path ? "file " + quoteText(*path) : "file cancel";
}

std::span<const AnswerForm> answerForms() {
    return AnswerForms;
}

const AnswerForm* answerFormFor(std::string_view dialog) {
    for (const AnswerForm& form : AnswerForms) {
        // The emptiness test keeps an empty dialog name from matching a form without a second
        // dialog. Asking for move returns the input form, whose `dialog` is Ninput.
        if (form.dialog == dialog || (!form.alsoDialog.empty() && form.alsoDialog == dialog)) {
            return &form;
        }
    }
    return nullptr;
}

std::span<const ScriptStatement> answerStatements() {
    // Built once on the first call and kept for the program's life, so the returned span stays
    // valid.
    static const std::vector<ScriptStatement> statements = [] {
        std::vector<ScriptStatement> forms;
        for (const AnswerForm& form : AnswerForms) {
            forms.push_back({form.statement, answerStatement(form)});
        }
        return forms;
    }();
    return statements;
}

} // namespace plandrax
