// The rules of one of the program's modal dialogs, as the core hands it to the host.
#pragma once

#include <string_view>

namespace plandrax {

// End codes of a modal dialog; dialogs with more buttons add their own codes.
inline constexpr int DialogOk = 1;
inline constexpr int DialogCancel = 2;

// A dialog's fields and rules as a plain object. The Qt layer binds a widget to it by its
// name; the scripted host answers it from a queue.
class DialogRules {
public:
    virtual ~DialogRules() = default;
    // The dialog's class name, e.g. "Ninput".
    virtual std::string_view dialogName() const = 0;
};

} // namespace plandrax
