// The summary of the selection's common attributes.
#include "edit/selection_summary.h"

#include "model/settings.h"

#include <cmath>
#include <numbers>

namespace plandrax {
namespace {

// One common value: `unseen` until the first figure, then its value, or `mixed` once two
// figures differ.
void meet(int32_t& common, int32_t value, int32_t unseen, int32_t mixed) {
    // Once mixed, the value stays mixed, because it no longer equals `unseen`. Widths 5, 5, 8, 5
    // take `common` from 0 to 5, 5, -1 and -1.
    if (value != common) {
        common = common == unseen ? value : mixed;
    }
}

// Here -1 stands for unseen, because 0 is an alignment of its own; `common` has to start at -1.
void meetAlignment(int32_t& common, double alignment) {
    if (alignment != common) {
        common = common == -1 ? static_cast<int32_t>(alignment) : SummaryMixedAlignment;
    }
}

// A text keeps its attributes in fields that other kinds use differently: alignment in angle2,
// font in pattern, width ratio in lineType, spacing in flags. The angle is rounded to whole
// degrees before comparing, so tiny differences in radians do not make it mixed.
void meetText(SelectionSummary& s, const Figure& f) {
    meetAlignment(s.alignment, f.angle2);
    const auto degrees = static_cast<int32_t>(std::round(f.angle1 * 180.0 / std::numbers::pi));
    meet(s.angle, degrees, SummaryNoAngle, SummaryMixedAngle);
    meet(s.font, f.pattern, 0, SummaryMixedFont);
    meet(s.textHeight, f.size, 0, -1);
    meet(s.widthRatio, f.lineType, 0, -1);
    meet(s.spacing, f.flags, SummaryNoSpacing, -1);
}

// A 0 left after the loop means that no selected figure had the attribute. It is shown like a
// mixed one: with only lines selected, the text height becomes -1.
int32_t noneAsMixed(int32_t value) {
    return value == 0 ? -1 : value;
}

void showSummary(const SelectionSummary& s, ProgramState& program) {
    program.Settings[SetPendingLineWidth] = s.lineWidth;
    program.Settings[SetPendingLineType] = s.lineType;
    program.Settings[SetPendingTextHeight] = s.textHeight;
    program.Settings[SetPendingWidthRatio] = s.widthRatio;
    // The box value is one higher than the alignment, so unseen (-1) becomes 0.
    program.Settings[SetPendingAlignment] = s.alignment + 1;
    program.Settings[SetPendingTextAngle] = angleBoxValue(s.angle);
}

} // namespace

void summariseSelection(CPlandraxDoc& doc) {
    if (doc.working.selectionCount == 0) {
        // The summary and box values of the previous selection stay as they were.
        return;
    }
    // These zeros are the unseen marks that meet() is given for the four values below, so they
    // must be set before the loop.
    SelectionSummary s{.lineWidth = 0, .lineType = 0, .textHeight = 0, .widthRatio = 0};
    for (int32_t i = 0; i < doc.working.selectionCount; ++i) {
        const Figure& f = doc.working.selection[size_t(i)];
        if (f.kind == KindText) {
            meetText(s, f);
        } else if (f.kind != KindDimension) {
            // Dimensions are left out, so they neither set a common line width or type nor make it
            // mixed.
            meet(s.lineWidth, f.lineWidth, 0, -1);
            meet(s.lineType, f.lineType, 0, -1);
        }
    }
    s.lineWidth = noneAsMixed(s.lineWidth);
    s.lineType = noneAsMixed(s.lineType);
    s.textHeight = noneAsMixed(s.textHeight);
    s.widthRatio = noneAsMixed(s.widthRatio);
    doc.working.summary = s;
    showSummary(s, doc.program);
}

} // namespace plandrax
