// The rotate, mirror, scale and numeric move commands.
#include "edit/transform_commands.h"

#include "edit/expression.h"
#include "edit/move_by_numbers.h"
#include "edit/transform_selection.h"
#include "interaction/commit_selection.h"
#include "interaction/ninput.h"
#include "res/command_ids.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numbers>
#include <optional>

namespace plandrax {
namespace {

// Maps menu command numbers to operations on the selected figures through one table of plain
// functions. The fixed rotations and the mirrors are committed at once, while typed rotations,
// scalings and the move by numbers only change the selection and leave it uncommitted. Typed
// values pass from the dialog through the expression evaluator and are then held to a usable range
// before they reach the selection. The scale prompt also shows the current extent, gathered figure
// by figure into a bounding box.
constexpr double Pi = std::numbers::pi;

// The factor of "1/3" is this decimal, not the exact third.
constexpr double OneThird = 0.33333333333333;

// The commit must come second, since it is the turned selection that is to be stored.
void rotateAndCommit(CPlandraxDoc& doc, double a) {
    rotateSelection(doc, a);
    commitSelection(doc);
}

void mirrorAndCommit(CPlandraxDoc& doc, MirrorAxis axis) {
    mirrorSelection(doc, axis);
    commitSelection(doc);
}

// The value typed into the one-value dialog, read as an expression; nothing on Cancel.
std::optional<double> askValue(CPlandraxDoc& doc, const char* initial, std::string prompt) {
    Ninput dialog(initial, std::move(prompt));
    const std::optional<std::string> typed = dialog.ask(doc.host);
    if (!typed) {
        return std::nullopt;
    }
    // A text without digits evaluates to 0, which typedRotation keeps as no turn and typedScale
    // changes to the factor 1.
    return evaluateExpression(*typed);
}

void typedRotationCommand(CPlandraxDoc& doc) {
    if (const auto degrees = askValue(doc, "45", TypedRotationPrompt)) {
        rotateSelection(doc, typedRotation(*degrees));
    }
}

void typedScaleCommand(CPlandraxDoc& doc) {
    // The extent is measured while the prompt is built, so it shows the size before scaling.
    if (const auto factor = askValue(doc, "2.5", TypedScalePrompt + extentLine(doc))) {
        scaleSelection(doc, typedScale(*factor));
    }
}

using Doc = CPlandraxDoc;

// Angles run counter-clockwise, so a right turn by 90 degrees is written as 3π/2. The mirrored
// copies need no commit here because mirroredCopy commits both the original and the copy itself.
constexpr TransformCommand Commands[] = {
    {CmdRotateLeft90, [](Doc& doc) { rotateAndCommit(doc, Pi / 2); }},
    {CmdRotate180, [](Doc& doc) { rotateAndCommit(doc, Pi); }},
    {CmdRotateRight90, [](Doc& doc) { rotateAndCommit(doc, 3 * Pi / 2); }},
    {CmdRotateCustom, typedRotationCommand},
    {CmdRotateLeft90KeepTexts,
     [](Doc& doc) {
         // Texts are skipped altogether: they keep their position as well as their angle.
         rotateKeepingTexts(doc, Pi / 2);
         commitSelection(doc);
     }},
    {CmdFlipUpDown, [](Doc& doc) { mirrorAndCommit(doc, MirrorAxis::TopBottom); }},
    {CmdFlipLeftRight, [](Doc& doc) { mirrorAndCommit(doc, MirrorAxis::LeftRight); }},
    {CmdFlipCopyUpDown, [](Doc& doc) { mirroredCopy(doc, MirrorAxis::TopBottom); }},
    {CmdFlipCopyLeftRight, [](Doc& doc) { mirroredCopy(doc, MirrorAxis::LeftRight); }},
    {CmdScale1_10, [](Doc& doc) { scaleSelection(doc, 0.1); }},
    {CmdScale1_5, [](Doc& doc) { scaleSelection(doc, 0.2); }},
    {CmdScale1_3, [](Doc& doc) { scaleSelection(doc, OneThird); }},
    {CmdScale1_2, [](Doc& doc) { scaleSelection(doc, 0.5); }},
    {CmdScale2x, [](Doc& doc) { scaleSelection(doc, 2); }},
    {CmdScale3x, [](Doc& doc) { scaleSelection(doc, 3); }},
    {CmdScale5x, [](Doc& doc) { scaleSelection(doc, 5); }},
    {CmdScale10x, [](Doc& doc) { scaleSelection(doc, 10); }},
    {CmdScaleCustom, typedScaleCommand},
    {CmdMoveByValue, moveByNumbers},
};

// The points that span a figure's extent for the scale prompt.
struct ExtentBox {
    // The bounds start inverted, so the first point added sets all four, and minX > maxX holds
    // just as long as nothing was added.
    int64_t minX = std::numeric_limits<int64_t>::max();
    int64_t minY = std::numeric_limits<int64_t>::max();
    int64_t maxX = std::numeric_limits<int64_t>::min();
    int64_t maxY = std::numeric_limits<int64_t>::min();

    void add(int64_t x, int64_t y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    bool empty() const { return minX > maxX; }
};

void addFigure(ExtentBox& box, const Figure& f) {
    box.add(f.x1, f.y1);
    switch (f.kind) {
    case KindLwPolyline:
        // The polyline adds its two extra points and falls through for P2. A dimension or spline
        // is measured by P1 and P2 alone.
        box.add(f.x3, f.y3);
        box.add(f.x4, f.y4);
        [[fallthrough]];
    case KindLine:
    case KindDimension:
    case KindSpline:
        box.add(f.x2, f.y2);
        break;
    case KindText:
        // The text width is an estimate from its length, size and width ratio, taken along x from
        // P1. The division is whole: size 35 and lineType 10 give 17 per element, so a length of 6
        // adds 102.
        box.add(f.x1 + int64_t(f.text.size()) * (int64_t(f.size) * f.lineType / 20), f.y1);
        break;
    case KindCircle:
        box.add(int64_t(f.x1) - f.size, int64_t(f.y1) - f.size);
        box.add(int64_t(f.x1) + f.size, int64_t(f.y1) + f.size);
        break;
    case KindArc:
        // P1 is the centre and P2 the corner at centre plus radii, so the opposite corner is P2
        // reflected: centre 100 and corner 130 give 70. The whole ellipse counts, not just the
        // drawn sweep.
        box.add(2 * int64_t(f.x1) - f.x2, 2 * int64_t(f.y1) - f.y2);
        box.add(f.x2, f.y2);
        break;
    default:
        break;
    }
}

} // namespace

std::span<const TransformCommand> transformCommands() {
    return Commands;
}

double typedRotation(double degrees) {
    // Only one turn is added: -90 becomes 270, while -400 becomes -40 and is held to 0.
    const double d = std::clamp(degrees < 0 ? degrees + 360 : degrees, 0.0, 360.0);
    return d * 2 * Pi / 360;
}

double typedScale(double factor) {
    return factor <= 0 ? 1.0 : std::min(factor, 10000.0);
}

std::string extentLine(const CPlandraxDoc& doc) {
    ExtentBox box;
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        addFigure(box, doc.working.selection[size_t(i)]);
    }
    const int64_t scale = doc.sheet.scaleDenominator;
    // Units are tenths of a millimetre on the sheet. Multiplying before dividing keeps small
    // extents: 5 units at 1/50 give 25 mm, where dividing first would give 0.
    const auto realMm = [scale](int64_t units) { return saturated(units * scale / 10); };
    char text[96];
    // The empty box needs its own case, because subtracting its inverted bounds would overflow.
    std::snprintf(text, sizeof text, "現在の幅 %dmm 高 %dmm",
                  box.empty() ? 0 : realMm(box.maxX - box.minX),
                  box.empty() ? 0 : realMm(box.maxY - box.minY));
    return text;
}

} // namespace plandrax
