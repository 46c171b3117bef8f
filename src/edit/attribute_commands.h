// The attribute commands: line width and type, text height, width ratio, angle and alignment,
// set on the selected figures or, with nothing selected, as the current attributes.
#pragma once

#include "model/document.h"

#include <optional>
#include <span>

namespace plandrax {

enum class Attribute { LineWidth, LineType, TextHeight, WidthRatio, TextAngle, Alignment };

// Sets the field of `attribute` to `value` on every selected figure it belongs to (texts, or
// line-like figures for width and type) and summarises the selection; with nothing selected
// sets the current attribute instead. Nothing is committed.
void setAttribute(CPlandraxDoc& doc, Attribute attribute, double value);

// One field change of a command.
struct AttributeChange {
    Attribute attribute;
    double value;
};

// A fixed attribute command: its change, the coupled change (a wide line is solid, a patterned
// line thin) and the attribute box value it leaves pending (slot 0: none).
struct AttributeCommand {
    int id;
    AttributeChange change;
    std::optional<AttributeChange> coupled;
    int displaySlot = 0;
    int displayValue = 0;
};

std::span<const AttributeCommand> attributeCommands();
const AttributeCommand* findAttributeCommand(int id);

// Runs a fixed attribute command and repaints all views.
void runAttributeCommand(CPlandraxDoc& doc, const AttributeCommand& command);

// The check mark of a fixed attribute command's menu item: with nothing selected, the
// current attribute equals the command's value; otherwise every selected figure, of whatever
// kind, has that value in the command's field.
bool isAttributeTicked(const CPlandraxDoc& doc, const AttributeCommand& command);

} // namespace plandrax
