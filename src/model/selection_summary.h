// The common attributes of the selected figures, and what the attribute boxes show next.
#pragma once

#include <cstdint>

namespace plandrax {

// Written by summariseSelection. Line-like figures are every kind but texts and dimensions;
// dimensions take part in no summary.
struct SelectionSummary {
    int32_t lineWidth = -1;  // common lineWidth of the line-like figures; -1 mixed or none
    int32_t lineType = -1;   // common lineType of the line-like figures; -1 mixed or none
    int32_t textHeight = -1; // common size of the texts; -1 mixed or none
    int32_t widthRatio = -1; // common width ratio of the texts (tenths); -1 mixed or none
    int32_t alignment = -1;  // common alignment of the texts (0, 1, 2); -1 none, 99 mixed
    int32_t angle = -9999;   // common text angle in whole degrees; -9999 none, -999 mixed
    int32_t font = 0;        // common font number of the texts; 0 none, 99 mixed
    int32_t spacing = -11;   // common character spacing of the texts; -11 none, -1 mixed
};

inline constexpr int32_t SummaryMixedAlignment = 99;
inline constexpr int32_t SummaryNoAngle = -9999;
inline constexpr int32_t SummaryMixedAngle = -999;
inline constexpr int32_t SummaryMixedFont = 99;
inline constexpr int32_t SummaryNoSpacing = -11;

// The text angle box's value for an angle in whole degrees: 1..4 for 0, 90, 180, 270, else -1.
constexpr int32_t angleBoxValue(int32_t degrees) {
    switch (degrees) {
    case 0:
        return 1;
    case 90:
        return 2;
    case 180:
        return 3;
    case 270:
        return 4;
    default:
        return -1;
    }
}

} // namespace plandrax
