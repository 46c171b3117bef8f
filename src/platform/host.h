// The services of the desktop that the core asks for: message boxes and questions.
#pragma once

#include <string>

namespace plandrax {

enum class MessageIcon { None, Information, Warning, Question, Stop };

enum class MessageButtons {
    Ok,
    YesNo,          // Yes preselected
    YesNoDefaultNo, // No preselected
    YesNoCancel,
};

enum class Answer { Ok, Yes, No, Cancel };

// Implemented by the Qt layer for the program and by ScriptedHost in tests and headless runs.
class Host {
public:
    virtual ~Host() = default;

    // Shows a modal message box (text in UTF-8) and returns the button the user chose.
    virtual Answer message(const std::string& text, MessageIcon icon, MessageButtons buttons) = 0;

    // A plain box with an OK button.
    void tell(const std::string& text, MessageIcon icon = MessageIcon::None) {
        message(text, icon, MessageButtons::Ok);
    }

    // A Yes/No question; true for Yes.
    bool ask(const std::string& text, MessageButtons buttons = MessageButtons::YesNo) {
        return message(text, MessageIcon::Question, buttons) == Answer::Yes;
    }
};

} // namespace plandrax
