// The transcript of a script run.
#include "script/script_transcript.h"

#include "script/script_words.h"

namespace plandrax {
namespace {

// Writes what happens in a script run as text, one line an event, with every line going out
// through line(). Shown texts pass through quoteText, so a line break inside one is written as an
// escape and cannot split the line. The guide and the status are remembered to leave out repeats,
// while messages are written each time. In the word functions, a value without a case of its own
// gets the word after the switch.
std::string iconWord(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return "information";
    case MessageIcon::Warning:
        return "warning";
    case MessageIcon::Question:
        return "question";
    case MessageIcon::Stop:
        return "stop";
    case MessageIcon::None:
        break;
    }
    return "plain";
}

} // namespace

std::string answerWord(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return "yes";
    case Answer::No:
        return "no";
    case Answer::Cancel:
        return "cancel";
    case Answer::Ok:
        break;
    }
    return "ok";
}

std::string buttonsWord(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return "yes/no";
    case MessageButtons::YesNoDefaultNo:
        return "yes/no(no)";
    case MessageButtons::YesNoCancel:
        return "yes/no/cancel";
    case MessageButtons::Ok:
        break;
    }
    return "ok";
}

void ScriptTranscript::line(const std::string& text) {
    out_ << text << '\n';
}

void ScriptTranscript::message(const std::string& text, MessageIcon icon, MessageButtons buttons,
                               const std::string& outcome) {
    line("message " + iconWord(icon) + " " + buttonsWord(buttons) + " " + quoteText(text) + " -> " +
         outcome);
}

void ScriptTranscript::noteGuide(const std::string& guide) {
    // Both start empty, so the flag is what lets a first guide that is empty be written.
    if (guideShown_ && guide == guide_) {
        return;
    }
    guideShown_ = true;
    guide_ = guide;
    line("guide " + quoteText(guide));
}

void ScriptTranscript::noteStatus(const std::string& status) {
    // There is no such flag here: an empty status before any other writes nothing.
    if (status == status_) {
        return;
    }
    status_ = status;
    line("status " + quoteText(status));
}

} // namespace plandrax
