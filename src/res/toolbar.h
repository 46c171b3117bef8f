// The toolbar of the main window and its six attribute boxes.
#pragma once

#include <span>
#include <string_view>

namespace plandrax {

// One toolbar position: a command button, a separator (command 0) or an attribute box
// (boxWidth > 0, in pixels).
struct ToolbarButton {
    int command;
    int boxWidth = 0;
};

std::span<const ToolbarButton> toolbarButtons();

// One item of an attribute box: its text, the attribute command it runs, and the pending value
// that selects it. The last item of every box ends in "***" (mixed or other values) and has
// command and value 0.
struct BoxItem {
    std::string_view text;
    int command;
    int value;
};

struct AttributeBox {
    int command; // CmdLineWidthBox..CmdTextAngleBox
    std::span<const BoxItem> items;
};

// The six boxes in toolbar order: line width, line type, text height, width ratio,
// alignment, text angle.
std::span<const AttributeBox> attributeBoxes();

const AttributeBox* findAttributeBox(int command);

// The item a pending value selects: the one with that value, else the "***" item.
const BoxItem& boxItemForValue(const AttributeBox& box, int value);

// The item whose text is `text`, or nullptr.
const BoxItem* boxItemForText(const AttributeBox& box, std::string_view text);

// Drop-down height and font size of the boxes, in pixels.
inline constexpr int AttributeBoxDropHeight = 190;
inline constexpr int AttributeBoxFontPixels = 12;

} // namespace plandrax
