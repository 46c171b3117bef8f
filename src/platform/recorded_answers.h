// The answers of a host that tests and headless runs script: message boxes, file choosers,
// the desktop's associated programs and the settings store take queued or stored answers and
// record what they were asked, over any host `Base` (the plain one or the Qt one).
#pragma once

#include "platform/host.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plandrax {

// The button a message box takes when nobody answers it: OK, else No where No is the default,
// else Yes.
inline Answer preselectedAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return Answer::Ok;
    case MessageButtons::YesNoDefaultNo:
        return Answer::No;
    default:
        return Answer::Yes;
    }
}

template <class Base> class RecordedAnswers : public Base {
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
    // Called with each message's text while its box is up.
    std::function<void(const std::string&)> onMessage;

    // Paths returned by the next file choosers, in order; an empty queue cancels.
    std::deque<std::string> chosenFiles;
    std::vector<FileDialogOptions> fileDialogs;
    // The form each next save chooser that offers choices takes; an empty queue keeps its own.
    std::deque<size_t> chosenChoices;

    // Paths opened with an associated program; `canOpenDocuments` false makes that fail.
    std::vector<std::string> openedDocuments;
    bool canOpenDocuments = true;

    std::map<std::string, std::string> settings;

    Answer message(const std::string& text, MessageIcon icon, MessageButtons buttons) override {
        messages.push_back({text, icon, buttons});
        if (onMessage) {
            onMessage(text);
        }
        if (buttons == MessageButtons::Ok) {
            return Answer::Ok;
        }
        if (const auto answer = next(answers)) {
            return *answer;
        }
        return preselectedAnswer(buttons);
    }
    std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) override {
        fileDialogs.push_back(options);
        return next(chosenFiles);
    }
    std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) override {
        fileDialogs.push_back(options);
        if (options.choice != nullptr) {
            if (const auto choice = next(chosenChoices)) {
                *options.choice = *choice;
            }
        }
        return next(chosenFiles);
    }
    bool openWithAssociatedProgram(const std::string& path) override {
        if (!canOpenDocuments) {
            return false;
        }
        openedDocuments.push_back(path);
        return true;
    }
    std::optional<std::string> readSetting(const std::string& name) override {
        const auto it = settings.find(name);
        return it == settings.end() ? std::nullopt : std::optional(it->second);
    }
    void writeSetting(const std::string& name, const std::string& value) override {
        settings[name] = value;
    }

    // The texts of all messages so far, for compact assertions.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const Message& m : messages) {
            texts.push_back(m.text);
        }
        return texts;
    }

private:
    template <typename T> static std::optional<T> next(std::deque<T>& queue) {
        if (queue.empty()) {
            return std::nullopt;
        }
        T choice = std::move(queue.front());
        queue.pop_front();
        return choice;
    }
};

} // namespace plandrax
