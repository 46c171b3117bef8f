// The toolbar of the main window and its six attribute boxes.
#include "res/toolbar.h"

#include "res/command_ids.h"

#include <algorithm>

namespace plandrax {
namespace {

// Holds the toolbar's layout and the contents of its attribute boxes as constant tables, with
// lookups over them. A button entry with a width is a box, and its command number is the key by
// which findAttributeBox finds the box's items. From there boxItemForValue goes from a pending
// value to the item to show, and boxItemForText from a shown text back to the item and its
// command. The returned spans, pointers and references lead into static tables, so they stay
// valid.
constexpr ToolbarButton Buttons[] = {
    {CmdNew},
    {CmdOpen},
    {CmdSave},
    {0},
    {CmdCut},
    {CmdCopy},
    {CmdPaste},
    {0},
    {CmdPrint},
    {0},
    {CmdPlaceLineRight},
    {CmdPlaceLineUp},
    {CmdPlaceBox},
    {CmdPlaceCircle},
    {CmdPlaceText},
    {CmdPlaceArc},
    {CmdPlaceDimension},
    {CmdPlaceWave},
    {0},
    {CmdSnap0_1mm},
    {CmdSnap0_5mm},
    {CmdSnap1mm},
    {CmdSnap2mm},
    {CmdSnap10mm},
    {0},
    {CmdFitWholeSheet},
    {CmdCallPart},
    {CmdPaperSetup},
    {CmdArrowStart},
    {CmdArrowEnd},
    {CmdConnect},
    {CmdClipOut},
    {0},
    {CmdLineWidthBox, 80},
    {CmdLineTypeBox, 72},
    {CmdTextHeightBox, 80},
    {CmdWidthRatioBox, 72},
    {CmdAlignmentBox, 72},
    {CmdTextAngleBox, 72},
};

// Values are tenths of a millimetre: 0.3 mm is 3 and 1.0 mm is 10.
constexpr BoxItem LineWidths[] = {
    {"線幅0.1mm", CmdLineWidth0_1mm, 1},
    {"線幅0.3mm", CmdLineWidth0_3mm, 3},
    {"線幅0.5mm", CmdLineWidth0_5mm, 5},
    {"線幅1.0mm", CmdLineWidth1_0mm, 10},
    {"線幅***", 0, 0},
};

constexpr BoxItem LineTypes[] = {
    {"実線", CmdLineSolid, 1},       {"破線", CmdLineDashed, 2},         {"点線", CmdLineDotted, 3},
    {"一点鎖線", CmdLineDashDot, 4}, {"二点鎖線", CmdLineDashDotDot, 5}, {"線種***", 0, 0},
};

// Values are tenths of a millimetre, so 1.8 mm is 18 and 10 mm is 100.
constexpr BoxItem TextHeights[] = {
    {"字高1.8mm", CmdTextHeight1_8mm, 18},
    {"字高2.0mm", CmdTextHeight2_0mm, 20},
    {"字高2.2mm", CmdTextHeight2_2mm, 22},
    {"字高2.5mm", CmdTextHeight2_5mm, 25},
    {"字高2.8mm", CmdTextHeight2_8mm, 28},
    {"字高3.0mm", CmdTextHeight3_0mm, 30},
    {"字高3.2mm", CmdTextHeight3_2mm, 32},
    {"字高4.0mm", CmdTextHeight4_0mm, 40},
    {"字高5.0mm", CmdTextHeight5_0mm, 50},
    {"字高10mm", CmdTextHeight10mm, 100},
    {"字高***", 0, 0},
};

// Values are tenths of the ratio: 0.5 is 5 and 1.2 is 12.
constexpr BoxItem WidthRatios[] = {
    {"字比0.5", CmdWidthRatio0_5, 5},  {"字比0.6", CmdWidthRatio0_6, 6},
    {"字比0.7", CmdWidthRatio0_7, 7},  {"字比0.8", CmdWidthRatio0_8, 8},
    {"字比0.9", CmdWidthRatio0_9, 9},  {"字比1.0", CmdWidthRatio1_0, 10},
    {"字比1.2", CmdWidthRatio1_2, 12}, {"字比1.5", CmdWidthRatio1_5, 15},
    {"字比2.0", CmdWidthRatio2_0, 20}, {"字比***", 0, 0},
};

constexpr BoxItem Alignments[] = {
    {"字基左", CmdAlignLeft, 1},
    {"字基中央", CmdAlignCentre, 2},
    {"字基右", CmdAlignRight, 3},
    {"字基***", 0, 0},
};

// Values are positions from 1, not degrees: 270° is 4. This leaves 0 to the "***" item, although
// 0° is a real choice.
constexpr BoxItem TextAngles[] = {
    {"字角 0°", CmdTextAngle0, 1},
    {"字角90°", CmdTextAngle90, 2},
    {"字角180°", CmdTextAngle180, 3},
    {"字角270°", CmdTextAngle270, 4},
    {"字角***", 0, 0},
};

const AttributeBox Boxes[] = {
    {CmdLineWidthBox, LineWidths},   {CmdLineTypeBox, LineTypes},   {CmdTextHeightBox, TextHeights},
    {CmdWidthRatioBox, WidthRatios}, {CmdAlignmentBox, Alignments}, {CmdTextAngleBox, TextAngles},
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

// The search stops before the last item, so a miss leaves the iterator on that item, the "***"
// one. A text height of 24 matches nothing and gives "字高***", while 25 gives "字高2.5mm". The box
// must have at least one item, and "***" must stay last.
const BoxItem& boxItemForValue(const AttributeBox& box, int value) {
    const auto it = std::find_if(box.items.begin(), box.items.end() - 1,
                                 [value](const BoxItem& i) { return i.value == value; });
    return *it;
}

// The match is exact, including the space in "字角 0°". Unlike boxItemForValue this search covers
// the "***" item too, so a non-null result can have command 0, which stands for no command.
const BoxItem* boxItemForText(const AttributeBox& box, std::string_view text) {
    const auto it = std::find_if(box.items.begin(), box.items.end(),
                                 [text](const BoxItem& i) { return i.text == text; });
    return it == box.items.end() ? nullptr : &*it;
}

} // namespace plandrax
