// The scripted host of tests and headless runs.
#include "platform/scripted_host.h"

#include "platform/recording_surface.h"

namespace plandrax {
namespace {

template <typename T> std::optional<T> nextChoice(std::deque<T>& queue) {
    if (queue.empty()) {
        return std::nullopt;
    }
    T choice = std::move(queue.front());
    queue.pop_front();
    return choice;
}

} // namespace

Answer ScriptedHost::message(const std::string& text, MessageIcon icon, MessageButtons buttons) {
    messages.push_back({text, icon, buttons});
    if (buttons == MessageButtons::Ok) {
        return Answer::Ok;
    }
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return buttons == MessageButtons::YesNoDefaultNo ? Answer::No : Answer::Yes;
}

int ScriptedHost::runDialog(DialogRules& dialog) {
    dialogsShown.emplace_back(dialog.dialogName());
    if (dialogAnswers.empty()) {
        return DialogCancel;
    }
    auto answer = std::move(dialogAnswers.front());
    dialogAnswers.pop_front();
    return answer(dialog);
}

std::optional<std::string> ScriptedHost::chooseOpenFile(const FileDialogOptions& options) {
    fileDialogs.push_back(options);
    return nextChoice(chosenFiles);
}

std::optional<std::string> ScriptedHost::chooseSaveFile(const FileDialogOptions& options) {
    fileDialogs.push_back(options);
    if (options.choice != nullptr && !chosenChoices.empty()) {
        *options.choice = chosenChoices.front();
        chosenChoices.pop_front();
    }
    return nextChoice(chosenFiles);
}

void ScriptedHost::startTimer(int viewId, int timerId, int periodMs) {
    timers[{viewId, timerId}] = periodMs;
}

void ScriptedHost::killTimer(int viewId, int timerId) {
    timers.erase({viewId, timerId});
}

bool ScriptedHost::openWithAssociatedProgram(const std::string& path) {
    if (!canOpenDocuments) {
        return false;
    }
    openedDocuments.push_back(path);
    return true;
}

std::optional<std::string> ScriptedHost::readSetting(const std::string& name) {
    auto it = settings.find(name);
    if (it == settings.end()) {
        return std::nullopt;
    }
    return it->second;
}

void ScriptedHost::writeSetting(const std::string& name, const std::string& value) {
    settings[name] = value;
}

std::vector<std::string> ScriptedHost::messageTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages) {
        texts.push_back(m.text);
    }
    return texts;
}

void ScriptedHost::putClipboardPicture(const ClipboardPicture& picture) {
    RecordingSurface surface(picture.width, picture.height);
    picture.paint(surface);
    pictures.push_back({picture.width, picture.height, surface.calls.size()});
    clipboard = {};
}

} // namespace plandrax
