// The host of a script run.
#include "script/script_host.h"

#include <algorithm>

namespace plandrax {
namespace {

// Answers the dialogs of a run from queues filled beforehand and writes what was asked and
// answered to the transcript. The overrides for message boxes, file choosers and program dialogs
// draw on the queues through takeAnswer, and fall back to the preselected button or to cancel when
// nothing is queued. Timers live in two maps: the base class keeps the periods in timers, while
// timing_ keeps the due ticks and the start order. The caller is expected to ask nextDueTimer for
// a timer and rearm it as it fires.
bool fits(Answer answer, MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == Answer::Ok;
    case MessageButtons::YesNoCancel:
        return answer != Answer::Ok;
    default:
        return answer == Answer::Yes || answer == Answer::No;
    }
}

// Rejects nothing: a word other than yes, no or cancel becomes Ok, and it is left to fits to
// refuse it for the buttons shown.
Answer answerOf(const std::string& word) {
    if (word == "yes") {
        return Answer::Yes;
    }
    if (word == "no") {
        return Answer::No;
    }
    return word == "cancel" ? Answer::Cancel : Answer::Ok;
}

} // namespace

// With `first` the answer overtakes those already waiting, so the path in a save statement reaches
// the chooser that statement opens even if earlier file answers are still queued.
void ScriptHost::queueAnswer(std::string_view dialog, QueuedAnswer answer, bool first) {
    auto& queue = answers_[std::string(dialog)];
    if (first) {
        queue.push_front(std::move(answer));
    } else {
        queue.push_back(std::move(answer));
    }
}

std::optional<QueuedAnswer> ScriptHost::takeAnswer(std::string_view dialog) {
    auto it = answers_.find(dialog);
    // A queue that has been used up stays in the map, so a found entry can still be empty.
    if (it == answers_.end() || it->second.empty()) {
        return std::nullopt;
    }
    QueuedAnswer answer = std::move(it->second.front());
    it->second.pop_front();
    return answer;
}

// Searches every queue to its end, because answers put in front with `first` leave a queue out of
// line order.
std::optional<QueuedAnswer> ScriptHost::leftOverAnswer() const {
    std::optional<QueuedAnswer> earliest;
    for (const auto& [dialog, queue] : answers_) {
        for (const QueuedAnswer& a : queue) {
            if (!earliest || a.line < earliest->line) {
                earliest = a;
            }
        }
    }
    return earliest;
}

Answer ScriptHost::message(const std::string& text, MessageIcon icon, MessageButtons buttons) {
    // Recorded before the answer is looked at, so a box whose answer does not fit is still listed.
    messages.push_back({text, icon, buttons});
    const std::optional<QueuedAnswer> queued = takeAnswer(MessageDialog);
    Answer answer = preselectedAnswer(buttons);
    if (queued) {
        const Answer wanted = answerOf(queued->words.front().text);
        if (!fits(wanted, buttons)) {
            transcript_.message(text, icon, buttons, answerWord(wanted) + " (does not fit)");
            // Carries the line of the answer, not of the command that opened the box.
            throw ScriptLineError(queued->line,
                                  "answer " + answerWord(wanted) +
                                      " does not fit a message box with the buttons " +
                                      buttonsWord(buttons));
        }
        answer = wanted;
    }
    transcript_.message(text, icon, buttons, answerWord(answer) + (queued ? "" : " (default)"));
    return answer;
}

std::string ScriptHost::takeChoice(const QueuedAnswer& answer, const FileDialogOptions& options) {
    const std::string& label = answer.words[1].text;
    // A chooser without a `choice` to set skips the loop and ends in the same fault as an unknown
    // label. The caller must have checked that a second word exists.
    for (size_t i = 0; options.choice != nullptr && i < options.choices.size(); ++i) {
        if (options.choices[i] == label) {
            *options.choice = i;
            return quoteText(label);
        }
    }
    throw ScriptLineError(answer.line, "the file chooser offers no form " + quoteText(label));
}

std::optional<std::string> ScriptHost::chooseFile(const std::string& kind,
                                                  const FileDialogOptions& options) {
    const std::optional<QueuedAnswer> queued = takeAnswer(FileDialog);
    // Quoting decides: a quoted first word is a path, an unquoted one cancels whatever it says. So
    // "cancel" in quotes names a file.
    const bool cancel = !queued || !queued->words.front().quoted;
    std::string chosen = cancel ? "cancel" : quoteText(queued->words.front().text);
    if (!cancel && queued->words.size() > 1) {
        chosen += ' ';
        chosen += takeChoice(*queued, options);
    }
    // Written after takeChoice, which throws on an unknown form and then leaves no line for this
    // chooser.
    transcript_.line("file " + kind + " -> " + chosen + (queued ? "" : " (default)"));
    if (cancel) {
        return std::nullopt;
    }
    return queued->words.front().text;
}

std::optional<std::string> ScriptHost::chooseOpenFile(const FileDialogOptions& options) {
    fileDialogs.push_back(options);
    return chooseFile("open", options);
}

std::optional<std::string> ScriptHost::chooseSaveFile(const FileDialogOptions& options) {
    fileDialogs.push_back(options);
    return chooseFile("save", options);
}

int ScriptHost::runDialog(DialogRules& dialog) {
    dialogsShown.emplace_back(dialog.dialogName());
    const std::string name(dialog.dialogName());
    const AnswerForm* form = answerFormFor(name);
    // Without a form the queues are not touched, so an answer queued under this name would remain
    // and be reported as left over.
    if (!form) {
        transcript_.line("dialog " + name + " -> cancel (default)");
        return DialogCancel;
    }
    const std::optional<QueuedAnswer> queued = takeAnswer(form->dialog);
    std::string shown;
    // The form gets null when no answer is queued. It still decides the result code and the text
    // shown in the transcript.
    const int code = form->fill(dialog, queued ? &*queued : nullptr, shown);
    transcript_.line("dialog " + name + " " + shown);
    return code;
}

void ScriptHost::showStatus(const std::string& text) {
    ScriptedHost::showStatus(text);
    transcript_.noteStatus(text);
}

void ScriptHost::putClipboardPicture(const ClipboardPicture& picture) {
    // Must come first: the size and call count below are read from the last entry of pictures.
    ScriptedHost::putClipboardPicture(picture);
    const Picture& put = pictures.back();
    transcript_.line("clipboard picture " + std::to_string(put.width) + " x " +
                     std::to_string(put.height) + ", " + std::to_string(put.drawCalls) +
                     " drawing calls");
}

void ScriptHost::startTimer(int viewId, int timerId, int periodMs) {
    ScriptedHost::startTimer(viewId, timerId, periodMs);
    // A period below 1 counts as 1: at tick 100, period 0 falls due at 101. Starting a running
    // timer again replaces its entry and gives it a new place in the start order.
    timing_[{viewId, timerId}] = {ticks + uint32_t(std::max(periodMs, 1)), started_++};
}

void ScriptHost::killTimer(int viewId, int timerId) {
    ScriptedHost::killTimer(viewId, timerId);
    timing_.erase({viewId, timerId});
}

std::optional<DueTimer> ScriptHost::nextDueTimer(uint32_t until) const {
    std::optional<DueTimer> next;
    uint64_t nextOrder = 0;
    for (const auto& [key, timing] : timing_) {
        if (timing.due > until) {
            continue;
        }
        // The map runs by view and timer id, so ties need the start order: of two timers due at 50
        // with orders 3 and 1, the one with order 1 wins.
        if (!next || timing.due < next->due ||
            (timing.due == next->due && timing.order < nextOrder)) {
            next = DueTimer{key.first, key.second, timing.due};
            nextOrder = timing.order;
        }
    }
    return next;
}

void ScriptHost::rearm(const DueTimer& timer) {
    auto it = timing_.find({timer.viewId, timer.timerId});
    const auto period = timers.find({timer.viewId, timer.timerId});
    if (it != timing_.end() && period != timers.end()) {
        // Counts from the tick the timer was due, not from the current one, so late firing does
        // not add up: due 100 with period 40 gives 140. A timer missing from either map is left
        // alone.
        it->second.due = timer.due + uint32_t(std::max(period->second, 1));
    }
}

} // namespace plandrax
