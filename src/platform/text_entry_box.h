// The in-place text entry box over a view, as the core sees it: the Qt layer puts a line edit
// behind it, scripts and tests a plain text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plandrax {

// A rectangle in client pixels, y down.
struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const PixelRect&) const = default;
};

class TextEntryBox {
public:
    virtual ~TextEntryBox() = default;
    // What the box holds, as CP932 bytes.
    virtual std::string text() const = 0;
    // Moves the box (it follows the pointer while a drag is in progress).
    virtual void moveTo(const PixelRect& rect) = 0;
    // Pastes the clipboard's text (`utf8`, one line) at the box's cursor. The Qt box takes it
    // from the clipboard itself, as a paste typed into it does.
    virtual void paste(const std::string& utf8) = 0;
};

// Creates the box of the view over `rect`, shown and with the keyboard focus.
using TextEntryOpener = std::function<std::unique_ptr<TextEntryBox>(const PixelRect& rect)>;

} // namespace plandrax
