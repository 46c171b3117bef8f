// A Host for tests and headless runs: records what the core asks and answers from scripts.
#pragma once

#include "platform/host.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace plandrax {

class ScriptedHost : public Host {
public:
    struct Message {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
    };

    // Answers given to the next questions, in order. When the queue is empty a question gets
    // its preselected button (OK, Yes, or No for MessageButtons::YesNoDefaultNo).
    std::deque<Answer> answers;
    std::vector<Message> messages;

    // Paths returned by the next file choosers, in order; an empty queue cancels.
    std::deque<std::string> chosenFiles;
    std::vector<FileDialogOptions> fileDialogs;
    // The form each next save chooser that offers choices takes; an empty queue keeps its own.
    std::deque<size_t> chosenChoices;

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

    // Paths opened with an associated program; `canOpenDocuments` false makes that fail.
    std::vector<std::string> openedDocuments;
    bool canOpenDocuments = true;

    std::map<std::string, std::string> settings;

    // What a paste finds on the clipboard; a picture put there replaces it.
    ClipboardOffer clipboard;
    // The pictures put on the clipboard, with what their painting drew.
    struct Picture {
        int32_t width = 0;
        int32_t height = 0;
        size_t drawCalls = 0;
    };
    std::vector<Picture> pictures;

    Answer message(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
    std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) override;
    std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) override;
    int runDialog(DialogRules& dialog) override;
    void showStatus(const std::string& text) override { statusTexts.push_back(text); }
    uint32_t tickCount() override { return ticks; }
    bool isShiftHeld() override { return shiftHeld; }
    bool isCtrlHeld() override { return ctrlHeld; }
    void startTimer(int viewId, int timerId, int periodMs) override;
    void killTimer(int viewId, int timerId) override;
    bool openWithAssociatedProgram(const std::string& path) override;
    std::optional<std::string> readSetting(const std::string& name) override;
    void writeSetting(const std::string& name, const std::string& value) override;
    ClipboardOffer readClipboard() override { return clipboard; }
    void putClipboardPicture(const ClipboardPicture& picture) override;

    bool timerRunning(int viewId, int timerId) const { return timers.contains({viewId, timerId}); }
    // The texts of all messages so far, for compact assertions.
    std::vector<std::string> messageTexts() const;
};

} // namespace plandrax
