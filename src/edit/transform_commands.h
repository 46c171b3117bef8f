// The rotate, mirror, scale and numeric move commands: what each runs and whether it commits.
#pragma once

#include "model/document.h"

#include <span>
#include <string>

namespace plandrax {

inline constexpr const char* TypedRotationPrompt =
    "任意の角度(時計回りと反対)を入力してください。-360～360\n計算式でも可　例:360/5";
inline constexpr const char* TypedScalePrompt =
    "任意の拡大縮小率を入力してください。0.1～100\n計算式でも可　例:17.2/15\n";

struct TransformCommand {
    int id;
    void (*run)(CPlandraxDoc& doc);
};

// Every command of the menus "回転", "裏返し", "拡大縮小" and "移動量数値入力".
std::span<const TransformCommand> transformCommands();

// The typed angle in degrees as the rotation reads it: a negative one gets a whole turn
// added, then it is held to 0..360; returned in radians.
double typedRotation(double degrees);
// The typed factor as the scale reads it: 1 for a value not above 0, at most 10000.
double typedScale(double factor);

// The line that the typed scale's prompt ends with: the width and height of the selection's
// extent in real millimetres.
std::string extentLine(const CPlandraxDoc& doc);

} // namespace plandrax
