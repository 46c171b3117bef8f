// The fixed attribute commands and the field each attribute stands for.
#include "edit/attribute_commands.h"

#include "edit/selection_summary.h"
#include "model/settings.h"
#include "platform/find_by_id.h"
#include "res/command_ids.h"

#include <algorithm>
#include <numbers>

namespace plandrax {
namespace {

// Changes one drawing attribute at a time, on the selected figures or, when none is selected, on
// the attributes kept in the document. A menu id is looked up in the Commands table, and the
// entry's main and coupled changes both go through setAttribute, which chooses the target by
// selectionCount. Values travel as double, and one table of member pointers maps an attribute to
// its integer or real field, so writing a value and testing the menu's check mark use the same
// fields. Running a command finishes with the pending box value and a repaint.
constexpr double Pi = std::numbers::pi;

bool isTextAttribute(Attribute a) {
    return a != Attribute::LineWidth && a != Attribute::LineType;
}

bool appliesTo(const Figure& f, Attribute a) {
    // This test protects shared fields: a text keeps its width ratio in lineType, so a line type
    // command reaching a text would alter its ratio. Dimensions accept neither group of
    // attributes.
    if (isTextAttribute(a)) {
        return f.kind == KindText;
    }
    return f.kind != KindText && f.kind != KindDimension;
}

// Where an attribute lives: an integer or a real field of the figure and of the document's
// current attributes.
struct AttributeFields {
    // In each figure or current pair one pointer is set and the other null; get and put choose the
    // field by testing the integer pointer.
    int32_t Figure::*figureInt;
    double Figure::*figureReal;
    int32_t NewFigureAttributes::*currentInt;
    double NewFigureAttributes::*currentReal;
};

const AttributeFields& fieldsOf(Attribute a) {
    // Rows are indexed by the enum's value, so they must stay in the order of Attribute, and a new
    // enumerator needs its row here. The lineType row appears twice, for the line type and for the
    // width ratio of texts.
    static const AttributeFields fields[] = {
        {&Figure::lineWidth, nullptr, &NewFigureAttributes::currentLineWidth, nullptr},
        {&Figure::lineType, nullptr, &NewFigureAttributes::currentLineType, nullptr},
        {&Figure::size, nullptr, &NewFigureAttributes::currentTextHeight, nullptr},
        {&Figure::lineType, nullptr, &NewFigureAttributes::currentWidthRatio, nullptr},
        {nullptr, &Figure::angle1, nullptr, &NewFigureAttributes::currentTextAngle},
        {nullptr, &Figure::angle2, nullptr, &NewFigureAttributes::currentAlignment},
    };
    return fields[static_cast<size_t>(a)];
}

template <class T> double get(const T& object, int32_t T::*integer, double T::*real) {
    // An int32_t converts to double without loss, so comparing the result with a command's
    // whole-number value is reliable.
    return integer ? object.*integer : object.*real;
}

template <class T> void put(T& object, int32_t T::*integer, double T::*real, double value) {
    if (integer) {
        // The cast drops any fraction, so 2.9 is stored as 2; the value must lie within the
        // int32_t range.
        object.*integer = static_cast<int32_t>(value);
    } else {
        object.*real = value;
    }
}

double fieldOf(const Figure& f, Attribute a) {
    return get(f, fieldsOf(a).figureInt, fieldsOf(a).figureReal);
}

void setField(Figure& f, Attribute a, double v) {
    put(f, fieldsOf(a).figureInt, fieldsOf(a).figureReal, v);
}

double currentOf(const CPlandraxDoc& doc, Attribute a) {
    return get(doc.attributes, fieldsOf(a).currentInt, fieldsOf(a).currentReal);
}

void setCurrent(CPlandraxDoc& doc, Attribute a, double v) {
    put(doc.attributes, fieldsOf(a).currentInt, fieldsOf(a).currentReal, v);
}

using A = Attribute;
constexpr AttributeChange Solid{A::LineType, 1};
constexpr AttributeChange Thin{A::LineWidth, 1};

// Columns are id, change, coupled change, settings slot and value for that slot. The last one need
// not equal the change: angles and alignments are counted from 1, so CmdTextAngle90 stores Pi / 2
// in the figure but leaves 2 pending. Where a coupled change exists, the slot belongs to the
// coupled attribute: CmdLineWidth0_3mm sets width 3 and leaves line type 1 pending.
const AttributeCommand Commands[] = {
    {CmdTextHeight1_8mm, {A::TextHeight, 18}, {}, SetPendingTextHeight, 18},
    {CmdTextHeight2_0mm, {A::TextHeight, 20}, {}, SetPendingTextHeight, 20},
    {CmdTextHeight2_2mm, {A::TextHeight, 22}, {}, SetPendingTextHeight, 22},
    {CmdTextHeight2_5mm, {A::TextHeight, 25}, {}, SetPendingTextHeight, 25},
    {CmdTextHeight2_8mm, {A::TextHeight, 28}, {}, SetPendingTextHeight, 28},
    {CmdTextHeight3_0mm, {A::TextHeight, 30}, {}, SetPendingTextHeight, 30},
    {CmdTextHeight3_2mm, {A::TextHeight, 32}, {}, SetPendingTextHeight, 32},
    {CmdTextHeight4_0mm, {A::TextHeight, 40}, {}, SetPendingTextHeight, 40},
    {CmdTextHeight5_0mm, {A::TextHeight, 50}, {}, SetPendingTextHeight, 50},
    {CmdTextHeight10mm, {A::TextHeight, 100}, {}, SetPendingTextHeight, 100},
    {CmdLineWidth0_1mm, {A::LineWidth, 1}, {}},
    {CmdLineWidth0_3mm, {A::LineWidth, 3}, Solid, SetPendingLineType, 1},
    {CmdLineWidth0_5mm, {A::LineWidth, 5}, Solid, SetPendingLineType, 1},
    {CmdLineWidth1_0mm, {A::LineWidth, 10}, Solid, SetPendingLineType, 1},
    {CmdTextAngle0, {A::TextAngle, 0}, {}, SetPendingTextAngle, 1},
    {CmdTextAngle90, {A::TextAngle, Pi / 2}, {}, SetPendingTextAngle, 2},
    {CmdTextAngle180, {A::TextAngle, Pi}, {}, SetPendingTextAngle, 3},
    {CmdTextAngle270, {A::TextAngle, 3 * Pi / 2}, {}, SetPendingTextAngle, 4},
    {CmdWidthRatio0_5, {A::WidthRatio, 5}, {}, SetPendingWidthRatio, 5},
    {CmdWidthRatio0_6, {A::WidthRatio, 6}, {}, SetPendingWidthRatio, 6},
    {CmdWidthRatio0_7, {A::WidthRatio, 7}, {}, SetPendingWidthRatio, 7},
    {CmdWidthRatio0_8, {A::WidthRatio, 8}, {}, SetPendingWidthRatio, 8},
    {CmdWidthRatio0_9, {A::WidthRatio, 9}, {}, SetPendingWidthRatio, 9},
    {CmdWidthRatio1_0, {A::WidthRatio, 10}, {}, SetPendingWidthRatio, 10},
    {CmdWidthRatio1_2, {A::WidthRatio, 12}, {}, SetPendingWidthRatio, 12},
    {CmdWidthRatio1_5, {A::WidthRatio, 15}, {}, SetPendingWidthRatio, 15},
    {CmdWidthRatio2_0, {A::WidthRatio, 20}, {}, SetPendingWidthRatio, 20},
    {CmdLineSolid, {A::LineType, 1}, {}},
    {CmdLineDashed, {A::LineType, 2}, Thin, SetPendingLineWidth, 1},
    {CmdLineDotted, {A::LineType, 3}, Thin, SetPendingLineWidth, 1},
    {CmdLineDashDot, {A::LineType, 4}, Thin, SetPendingLineWidth, 1},
    {CmdLineDashDotDot, {A::LineType, 5}, Thin, SetPendingLineWidth, 1},
    {CmdAlignLeft, {A::Alignment, 0}, {}, SetPendingAlignment, 1},
    {CmdAlignCentre, {A::Alignment, 1}, {}, SetPendingAlignment, 2},
    {CmdAlignRight, {A::Alignment, 2}, {}, SetPendingAlignment, 3},
};

} // namespace

void setAttribute(CPlandraxDoc& doc, Attribute attribute, double value) {
    if (doc.working.selectionCount == 0) {
        setCurrent(doc, attribute, value);
        return;
    }
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        Figure& f = doc.working.selection[size_t(i)];
        // Figures the attribute does not belong to are passed over silently, so a mixed selection
        // can be given a text height without touching its lines.
        if (appliesTo(f, attribute)) {
            setField(f, attribute, value);
        }
    }
    // Runs after the loop so that the summary is taken from the new values, even when no figure
    // accepted the change.
    summariseSelection(doc);
}

std::span<const AttributeCommand> attributeCommands() {
    return Commands;
}

const AttributeCommand* findAttributeCommand(int id) {
    return findById(Commands, id);
}

void runAttributeCommand(CPlandraxDoc& doc, const AttributeCommand& command) {
    setAttribute(doc, command.change.attribute, command.change.value);
    // Goes through setAttribute as well, so it meets the same selection and the same kind test.
    // CmdLineDashed on a selected line sets lineType 2, then lineWidth 1.
    if (command.coupled) {
        setAttribute(doc, command.coupled->attribute, command.coupled->value);
    }
    if (doc.working.selectionCount == 0) {
        // The boxes follow the current attributes also when the menu set them.
        doc.showCurrentAttributes();
    }
    // Slot 0 stands for no pending value, so commands such as CmdLineSolid leave Settings
    // untouched.
    if (command.displaySlot != 0) {
        doc.program.Settings[size_t(command.displaySlot)] = command.displayValue;
    }
    doc.updateAllViews();
}

bool isAttributeTicked(const CPlandraxDoc& doc, const AttributeCommand& command) {
    // Plain names, not a structured binding: clang 14, which builds the fuzz targets, lets no
    // lambda capture a structured binding.
    const Attribute attribute = command.change.attribute;
    const double value = command.change.value;
    if (doc.working.selectionCount == 0) {
        // Equality works for angles too, because the command stored the same constant it is
        // compared with here.
        return currentOf(doc, attribute) == value;
    }
    // Limits the test to the first selectionCount entries; those behind them are not part of the
    // selection.
    const auto selected =
        std::span(doc.working.selection).first(size_t(doc.working.selectionCount));
    return std::all_of(selected.begin(), selected.end(),
                       [&](const Figure& f) { return fieldOf(f, attribute) == value; });
}

} // namespace plandrax
