// The transcript of a script run: one line for everything the user would have seen.
#pragma once

#include "platform/host.h"

#include <ostream>
#include <string>

namespace plandrax {

class ScriptTranscript {
public:
    explicit ScriptTranscript(std::ostream& out) : out_(out) {}

    void line(const std::string& text);
    // `message ICON BUTTONS "TEXT" -> OUTCOME`: the answer taken, with "(default)" when none
    // was queued.
    void message(const std::string& text, MessageIcon icon, MessageButtons buttons,
                 const std::string& outcome);
    // `guide "TEXT"` and `status "TEXT"`, each only when the text changed.
    void noteGuide(const std::string& guide);
    void noteStatus(const std::string& status);

    const std::string& status() const { return status_; }

private:
    std::ostream& out_;
    std::string guide_;
    bool guideShown_ = false;
    std::string status_;
};

// The script words of an answer ("ok", "yes", "no", "cancel") and of a box's buttons.
std::string answerWord(Answer answer);
std::string buttonsWord(MessageButtons buttons);

} // namespace plandrax
