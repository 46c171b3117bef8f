// Key names of scripts and of the accelerator table.
#include "interaction/view_keys.h"

#include <array>
#include <string>

namespace plandrax {
namespace {

// Translates between key codes and the names used in scripts and in the accelerator table. Keys
// with names of their own stand in NamedKeys, with one name for each use; letters, digits and F1
// to F12 get theirs from codedName, which gives an empty string for a code it does not know.
// Lookups try the table first and then the coded names.
struct KeyName {
    int32_t key;
    std::string_view name;        // in scripts
    std::string_view accelerator; // in the accelerator table
};

constexpr KeyName NamedKeys[] = {
    {VkBackspace, "Backspace", "Backspace"},
    {VkTab, "Tab", "Tab"},
    {VkReturn, "Enter", "Return"},
    {VkShift, "Shift", "Shift"},
    {VkControl, "Ctrl", "Ctrl"},
    {VkEscape, "Esc", "Esc"},
    {VkSpace, "Space", "Space"},
    {VkPageUp, "PageUp", "PgUp"},
    {VkPageDown, "PageDown", "PgDown"},
    {VkEnd, "End", "End"},
    {VkHome, "Home", "Home"},
    {VkLeft, "Left", "Left"},
    {VkUp, "Up", "Up"},
    {VkRight, "Right", "Right"},
    {VkDown, "Down", "Down"},
    {VkInsert, "Insert", "Ins"},
    {VkDelete, "Delete", "Del"},
    {VkAdd, "KpPlus", "Num++"},
    {VkSubtract, "KpMinus", "Num+-"},
};

// Letters, digits and function keys are named by their code.
std::string codedName(int32_t key) {
    // These codes equal the ASCII characters, so the code itself is the name: 0x5A gives "Z".
    if ((key >= Vk0 && key <= Vk0 + 9) || (key >= VkA && key <= VkA + 25)) {
        return std::string(1, char(key));
    }
    // The code 0x74 gives 0x74 - 0x70 + 1 = 5, so "F5".
    if (key >= VkF1 && key < VkF1 + 12) {
        return "F" + std::to_string(key - VkF1 + 1);
    }
    return {};
}

// The names of F1..F12, letters and digits, kept for string views into them.
const std::array<std::string, 256>& codedNames() {
    // A local static is filled once, on the first call, even when several threads arrive together.
    static const std::array<std::string, 256> names = [] {
        std::array<std::string, 256> all;
        for (int32_t key = 0; key < 256; ++key) {
            all[size_t(key)] = codedName(key);
        }
        return all;
    }();
    return names;
}

const KeyName* findNamed(int32_t key) {
    for (const KeyName& k : NamedKeys) {
        if (k.key == key) {
            return &k;
        }
    }
    return nullptr;
}

} // namespace

std::optional<int32_t> keyOfName(std::string_view name) {
    for (const KeyName& k : NamedKeys) {
        if (k.name == name) {
            return k.key;
        }
    }
    const auto& coded = codedNames();
    for (int32_t key = 0; key < 256; ++key) {
        // Without the test for empty, an empty name would match the first code that has no name.
        if (!coded[size_t(key)].empty() && coded[size_t(key)] == name) {
            return key;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> nameOfKey(int32_t key) {
    if (const KeyName* k = findNamed(key)) {
        return k->name;
    }
    // The range is tested first because the code is then used as an index into the 256 names.
    if (key >= 0 && key < 256 && !codedNames()[size_t(key)].empty()) {
        return codedNames()[size_t(key)];
    }
    return std::nullopt;
}

// The modifiers are written in the fixed order Ctrl, Alt, Shift, so Delete with Shift and Ctrl
// gives "Ctrl+Shift+Del". A key without a name adds nothing after them.
std::string acceleratorText(int32_t key, Modifiers modifiers) {
    std::string text;
    text += modifiers.ctrl ? "Ctrl+" : "";
    text += modifiers.alt ? "Alt+" : "";
    text += modifiers.shift ? "Shift+" : "";
    const KeyName* named = findNamed(key);
    return text + (named ? std::string(named->accelerator) : codedName(key));
}

} // namespace plandrax
