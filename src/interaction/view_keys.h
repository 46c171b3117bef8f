// Key codes of the keys the view and the accelerators know, numbered as the virtual keys of
// the desktop the program comes from, so that key tables read the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plandrax {

enum VirtualKey : int32_t {
    VkBackspace = 0x08,
    VkTab = 0x09,
    VkReturn = 0x0D,
    VkShift = 0x10,
    VkControl = 0x11,
    VkEscape = 0x1B,
    VkSpace = 0x20,
    VkPageUp = 0x21,
    VkPageDown = 0x22,
    VkEnd = 0x23,
    VkHome = 0x24,
    VkLeft = 0x25,
    VkUp = 0x26,
    VkRight = 0x27,
    VkDown = 0x28,
    VkInsert = 0x2D,
    VkDelete = 0x2E,
    Vk0 = 0x30, // '0'..'9' and 'A'..'Z' are their own codes
    VkA = 0x41,
    VkAdd = 0x6B,      // the numeric pad's plus
    VkSubtract = 0x6D, // the numeric pad's minus
    VkF1 = 0x70,       // F1..F12 follow in order
};

// The keys held with a key or a pointer action.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const Modifiers&) const = default;
};

// A key's name in scripts ("Enter", "PageUp", "KpPlus", "F5", "Z"), and back.
std::optional<int32_t> keyOfName(std::string_view name);
std::optional<std::string_view> nameOfKey(int32_t key);

// The key with its modifiers as the accelerator table writes it ("Ctrl+Z", "Shift+Del",
// "Ctrl+Num++").
std::string acceleratorText(int32_t key, Modifiers modifiers);

} // namespace plandrax
