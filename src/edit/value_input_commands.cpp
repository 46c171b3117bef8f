// The value-input attribute commands: their prompts, ranges and the attribute they set.
#include "edit/value_input_commands.h"

#include "edit/expression.h"
#include "model/settings.h"
#include "platform/find_by_id.h"
#include "res/command_ids.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plandrax {
namespace {

// Rounds to the nearest tenth, halves away from zero: 3.25 gives 33.
int32_t tenths(double value) {
    return static_cast<int32_t>(std::round(value * 10.0));
}

AttributeCommand textHeight(double mm) {
    // Clamping before the conversion keeps `v` within 5..990. A typed 3.2 gives 32, which serves
    // both as the attribute's value and as the last field.
    const int32_t v = tenths(std::clamp(mm, 0.5, 99.0));
    return {CmdTextHeightCustom, {Attribute::TextHeight, double(v)}, {}, SetPendingTextHeight, v};
}

AttributeCommand lineWidth(double mm) {
    // The limit applies to the tenths: 0.04 rounds to 0 and is raised to 1, while 12 becomes 120
    // and is lowered to 99. The command also sets the line type to 1.
    const int32_t v = std::clamp(tenths(mm), 1, 99);
    return {CmdLineWidthCustom,
            {Attribute::LineWidth, double(v)},
            AttributeChange{Attribute::LineType, 1}};
}

AttributeCommand textAngle(double degrees) {
    // A negative angle gets one full turn before the clamp: -90 becomes 270, stored as about 4.712
    // radians, while -400 becomes -40 and ends at 0.
    const double d = std::clamp(degrees < 0 ? degrees + 360.0 : degrees, 0.0, 360.0);
    return {CmdTextAngleCustom,
            {Attribute::TextAngle, d * 2.0 * std::numbers::pi / 360.0},
            {},
            SetPendingTextAngle,
            5};
}

AttributeCommand widthRatio(double ratio) {
    const int32_t v = tenths(std::clamp(ratio, 0.1, 99.0));
    return {CmdWidthRatioCustom, {Attribute::WidthRatio, double(v)}, {}, SetPendingWidthRatio, v};
}

// The range in each prompt repeats the clamp in that row's function, so the two must change
// together.
const ValueInputCommand Commands[] = {
    {CmdTextHeightCustom, "3.2", "任意の文字高さを入力してください。0.5～99", false, textHeight},
    {CmdLineWidthCustom, "3", "任意の線幅を入力してください。0.1～9.9", false, lineWidth},
    {CmdTextAngleCustom, "45",
     "任意の文字の角度(時計回りと反対)を入力してください。-360～360\n計算式でも可　例:360/5", true,
     textAngle},
    {CmdWidthRatioCustom, "0.1", "任意の縦横比を入力してください。0.1～99", false, widthRatio},
};

} // namespace

const ValueInputCommand* findValueInputCommand(int id) {
    return findById(Commands, id);
}

std::optional<AttributeCommand> readTypedValue(const ValueInputCommand& command,
                                               std::string_view text) {
    if (command.expression) {
        // The result of evaluateExpression goes on unchecked, so a text without a number has to be
        // turned away first.
        if (!holdsNumber(text)) {
            return std::nullopt;
        }
        return command.commandFor(evaluateExpression(text));
    }
    const std::optional<double> number = leadingNumber(text);
    if (!number) {
        return std::nullopt;
    }
    return command.commandFor(*number);
}

bool askValue(Host& host, Ninput& dialog, const std::function<bool(const Ninput&)>& read) {
    for (;;) {
        if (!dialog.ask(host)) {
            return false;
        }
        if (read(dialog)) {
            return true;
        }
        host.tell(NotANumberMessage);
    }
}

void runValueInputCommand(CPlandraxDoc& doc, const ValueInputCommand& command) {
    Ninput dialog(command.initialText, command.prompt);
    std::optional<AttributeCommand> run;
    if (askValue(doc.host, dialog, [&](const Ninput& typed) {
            run = readTypedValue(command, typed.value);
            return run.has_value();
        })) {
        // askValue returns true only after the lambda has filled `run`, so it holds a command
        // here.
        runAttributeCommand(doc, *run);
    }
}

} // namespace plandrax
