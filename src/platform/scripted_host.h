// A Host for tests and headless runs: records every message and answers from a queue.
#pragma once

#include "platform/host.h"

#include <deque>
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

    Answer message(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
};

} // namespace plandrax
