// A Host for tests and headless runs: records what the core asks and answers from scripts.
#pragma once

#include "platform/host.h"
#include "platform/recorded_answers.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace plandrax {

class ScriptedHost : public RecordedAnswers<Host> {
public:
    // Answers to the next dialogs, in order: each fills the dialog's fields and returns its
    // end code. An empty queue cancels. The names of the dialogs shown are recorded.
    std::deque<std::function<int(DialogRules&)>> dialogAnswers;
    std::vector<std::string> dialogsShown;

    // Every text shown in the status bar's message pane.
    std::vector<std::string> statusTexts;

    // A manual clock and key state.
    uint32_t ticks = 0;
    bool shiftHeld = false;
    bool ctrlHeld = false;

    // Running timers as (view, timer) with their period.
    std::map<std::pair<int, int>, int> timers;

    // What a paste finds on the clipboard; a picture put there replaces it.
    ClipboardOffer clipboard;
    // The pictures put on the clipboard, with what their painting drew.
    struct Picture {
        int32_t width = 0;
        int32_t height = 0;
        size_t drawCalls = 0;
    };
    std::vector<Picture> pictures;

    int runDialog(DialogRules& dialog) override;
    void showStatus(const std::string& text) override { statusTexts.push_back(text); }
    uint32_t tickCount() override { return ticks; }
    bool isShiftHeld() override { return shiftHeld; }
    bool isCtrlHeld() override { return ctrlHeld; }
    void startTimer(int viewId, int timerId, int periodMs) override;
    void killTimer(int viewId, int timerId) override;
    ClipboardOffer readClipboard() override { return clipboard; }
    void putClipboardPicture(const ClipboardPicture& picture) override;

    bool timerRunning(int viewId, int timerId) const { return timers.contains({viewId, timerId}); }
};

} // namespace plandrax
