// The one-value dialog "任意入力": the caller's value text and prompt, and what comes back.
#pragma once

#include "platform/dialog_rules.h"
#include "platform/host.h"

#include <optional>
#include <string>

namespace plandrax {

class Ninput : public DialogRules {
public:
    static constexpr const char* Title = "任意入力";
    static constexpr const char* RealSizeLabel = "実寸で指定";

    Ninput(std::string value, std::string prompt, bool realSizeEnabled = false)
        : value(std::move(value)), prompt(std::move(prompt)), realSizeEnabled(realSizeEnabled) {}

    std::string_view dialogName() const override { return "Ninput"; }

    // Shown in the edit box, selected whole at start; the user's text on OK (UTF-8).
    std::string value;
    // Shown above the edit box (UTF-8).
    std::string prompt;
    // The check box "実寸で指定" can be changed only when enabled.
    bool realSizeEnabled = false;
    bool realSize = false;

    // Shows the dialog; the value text on OK, nothing on Cancel.
    std::optional<std::string> ask(Host& host);
};

} // namespace plandrax
