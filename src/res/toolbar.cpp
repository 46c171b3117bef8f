// The toolbar of the main window and its six attribute boxes.
#include "res/toolbar.h"

#include <algorithm>

namespace plandrax {
namespace {

constexpr ToolbarButton Buttons[] = {
    {57600}, {57601},     {57603},     {0},         {57635},     {57634},     {57637},     {0},
    {57607}, {0},         {32775},     {32776},     {32773},     {32777},     {32774},     {32778},
    {32826}, {32886},     {0},         {32784},     {32781},     {32782},     {32783},     {32869},
    {0},     {32825},     {32790},     {33023},     {32839},     {32838},     {32858},     {32868},
    {0},     {32910, 80}, {32911, 72}, {32912, 80}, {32913, 72}, {32914, 72}, {32915, 72},
};

constexpr BoxItem LineWidths[] = {
    {"線幅0.1mm", 32792, 1},  {"線幅0.3mm", 32793, 3}, {"線幅0.5mm", 32794, 5},
    {"線幅1.0mm", 32795, 10}, {"線幅***", 0, 0},
};

constexpr BoxItem LineTypes[] = {
    {"実線", 32809, 1},     {"破線", 32810, 2},     {"点線", 32811, 3},
    {"一点鎖線", 32812, 4}, {"二点鎖線", 32813, 5}, {"線種***", 0, 0},
};

constexpr BoxItem TextHeights[] = {
    {"字高1.8mm", 32797, 18}, {"字高2.0mm", 32798, 20}, {"字高2.2mm", 32799, 22},
    {"字高2.5mm", 32800, 25}, {"字高2.8mm", 32801, 28}, {"字高3.0mm", 32802, 30},
    {"字高3.2mm", 32803, 32}, {"字高4.0mm", 32804, 40}, {"字高5.0mm", 32805, 50},
    {"字高10mm", 32806, 100}, {"字高***", 0, 0},
};

constexpr BoxItem WidthRatios[] = {
    {"字比0.5", 32815, 5},  {"字比0.6", 32816, 6},  {"字比0.7", 32817, 7},  {"字比0.8", 32818, 8},
    {"字比0.9", 32819, 9},  {"字比1.0", 32820, 10}, {"字比1.2", 32821, 12}, {"字比1.5", 32822, 15},
    {"字比2.0", 32823, 20}, {"字比***", 0, 0},
};

constexpr BoxItem Alignments[] = {
    {"字基左", 32895, 1},
    {"字基中央", 32896, 2},
    {"字基右", 32897, 3},
    {"字基***", 0, 0},
};

constexpr BoxItem TextAngles[] = {
    {"字角 0°", 32918, 1},  {"字角90°", 32919, 2}, {"字角180°", 32920, 3},
    {"字角270°", 32921, 4}, {"字角***", 0, 0},
};

// Settings 103..108 hold the pending values: alignment, line width, width ratio, text angle,
// line type, text height.
const AttributeBox Boxes[] = {
    {32910, 104, LineWidths},  {32911, 107, LineTypes},  {32912, 108, TextHeights},
    {32913, 105, WidthRatios}, {32914, 103, Alignments}, {32915, 106, TextAngles},
};

} // namespace

std::span<const ToolbarButton> toolbarButtons() {
    return Buttons;
}

std::span<const AttributeBox> attributeBoxes() {
    return Boxes;
}

const AttributeBox* findAttributeBox(int command) {
    const auto* it =
        std::find_if(std::begin(Boxes), std::end(Boxes),
                     [command](const AttributeBox& b) { return b.command == command; });
    return it == std::end(Boxes) ? nullptr : it;
}

const BoxItem& boxItemForValue(const AttributeBox& box, int value) {
    const auto it = std::find_if(box.items.begin(), box.items.end() - 1,
                                 [value](const BoxItem& i) { return i.value == value; });
    return *it;
}

const BoxItem* boxItemForText(const AttributeBox& box, std::string_view text) {
    const auto it = std::find_if(box.items.begin(), box.items.end(),
                                 [text](const BoxItem& i) { return i.text == text; });
    return it == box.items.end() ? nullptr : &*it;
}

} // namespace plandrax
