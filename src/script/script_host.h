// The host of a script run: the scripted host with the script's queued dialog answers, a
// transcript of every dialog, and timers that fall due on the script's clock. A dialog whose
// queued answer does not fit it throws ScriptLineError: the run stops inside the command that
// asked, before it acts on the answer.
#pragma once

#include "platform/scripted_host.h"
#include "script/script_answers.h"
#include "script/script_transcript.h"
#include "script/script_words.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plandrax {

// A timer of the run with the tick at which it fires next.
struct DueTimer {
    int viewId = 0;
    int timerId = 0;
    uint32_t due = 0;
};

class ScriptHost : public ScriptedHost {
public:
    explicit ScriptHost(ScriptTranscript& transcript) : transcript_(transcript) {}

    // Answers are queued per dialog ("message", "file", "Ninput", ...); each dialog takes the
    // oldest of its kind, or with `first` the one queued last.
    void queueAnswer(std::string_view dialog, QueuedAnswer answer, bool first = false);
    std::optional<QueuedAnswer> takeAnswer(std::string_view dialog);
    // The earliest queued answer that no dialog took.
    std::optional<QueuedAnswer> leftOverAnswer() const;

    // The running timer that falls due first, at or before `until`; ties go to the one
    // started first.
    std::optional<DueTimer> nextDueTimer(uint32_t until) const;
    // The timer fires now: its next tick is one period later.
    void rearm(const DueTimer& timer);

    Answer message(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
    std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) override;
    std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) override;
    // A dialog of the program takes the answer its form fills in; without one it is cancelled.
    int runDialog(DialogRules& dialog) override;
    void showStatus(const std::string& text) override;
    void startTimer(int viewId, int timerId, int periodMs) override;
    void killTimer(int viewId, int timerId) override;
    // `clipboard picture W x H, N drawing calls`.
    void putClipboardPicture(const ClipboardPicture& picture) override;

private:
    std::optional<std::string> chooseFile(const std::string& kind,
                                          const FileDialogOptions& options);
    // The form an answer names after its path, set in the chooser; a fault when none matches.
    static std::string takeChoice(const QueuedAnswer& answer, const FileDialogOptions& options);

    struct Timing {
        uint32_t due = 0;
        uint64_t order = 0;
    };

    ScriptTranscript& transcript_;
    std::map<std::string, std::deque<QueuedAnswer>, std::less<>> answers_;
    std::map<std::pair<int, int>, Timing> timing_;
    uint64_t started_ = 0;
};

} // namespace plandrax
