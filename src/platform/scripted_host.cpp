// The scripted host of tests and headless runs.
#include "platform/scripted_host.h"

namespace plandrax {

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

} // namespace plandrax
