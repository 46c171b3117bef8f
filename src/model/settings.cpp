// Settings defaults and the reader of the settings file "Plandrax.ini".
#include "model/settings.h"

#include "model/program_state.h"
#include "platform/cp932.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

namespace plandrax {

int32_t entityHandleCounter = 256;

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The integer at the start of `text` after leading blanks, optionally signed.
std::optional<int32_t> leadingInt(std::string_view text, int base = 10) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(i);
    if (base == 10 && text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

// A settings file is a few kilobytes; anything much larger is no settings file.
constexpr size_t MaxSettingsFileBytes = size_t(1) << 20;

// The range in which each used start-up setting means something: a value beyond it would
// overflow where it is used (a grid pitch of 2^31 - 1 multiplied by five, say).
struct SettingRange {
    int index;
    int32_t min;
    int32_t max;
};
constexpr SettingRange SettingRanges[] = {
    {SetGridPitch, 0, 5940},
    {SetLineType, 1, 5},
    {SetNewFigureSize, 1, 5940},
    {SetNewRadius, 1, 5940},
    {SetLineWidth, 1, 99},
    {SetFont, 1, FontCount},
    {SetTextHeight, 5, 990},
    {SetWidthRatio, 10, 9900},
    {SetTextAngle, -360, 360},
    {SetSpacing, 0, 1000},
    {SetAlignment, 0, 2},
    {SetArcStart, -360, 360},
    {SetArcEnd, -360, 360},
    {SetDimEndDots, 0, 1},
    {SetDimTextGap, -5940, 5940},
    {SetDimTextHeight, 5, 990},
    {SetSelectionColour, 0, 0xFFFFFF},
    {SetTinyThreshold, 0, 5940},
};

int32_t clampSetting(int index, int32_t value) {
    for (const SettingRange& r : SettingRanges) {
        if (r.index == index) {
            return std::clamp(value, r.min, r.max);
        }
    }
    return value;
}

// "NN VALUE": a start-up setting; "26 RRGGBB" gives the selection colour in hexadecimal.
void readNumberLine(ProgramState& program, std::string_view line) {
    auto index = leadingInt(line);
    if (!index || *index < 0 || *index > 98 || line.size() < 4) {
        return;
    }
    std::string_view field = line.substr(3);
    auto value =
        *index == SetSelectionColour ? leadingInt(field.substr(0, 6), 16) : leadingInt(field);
    if (value) {
        program.Settings[*index] = clampSetting(*index, *value);
    }
}

// "Fnn NAME  'comment": font nn (2..20). The name ends at the first blank followed by a second
// blank or an apostrophe, searched up to the 200th character; without that end the line is
// ignored. The name is cut to the size of an entry; the list ends after it.
void readFontLine(ProgramState& program, std::string_view line) {
    auto number = leadingInt(line.substr(1, 2));
    if (!number || *number < 2 || *number > FontCount || line.size() < 5) {
        return;
    }
    const size_t searchEnd = std::min<size_t>(line.size(), 200);
    for (size_t p = 4; p < searchEnd; ++p) {
        if (line[p] == ' ' && p + 1 < line.size() && (line[p + 1] == ' ' || line[p + 1] == '\'')) {
            program.defaultFontFaces[*number] =
                std::string(cp932Cut(line.substr(4, p - 4), FontFaceMaxBytes));
            if (*number < FontCount) {
                program.defaultFontFaces[*number + 1].clear();
            }
            return;
        }
    }
}

} // namespace

void setDefaults(ProgramState& program) {
    program.Settings.fill(0);
    const std::pair<int, int32_t> defaults[] = {
        {2, 1},
        {3, 1},
        {SetLineType, 1},
        {SetNewFigureSize, 200},
        {SetNewRadius, 100},
        {SetLineWidth, 3},
        {SetFont, 1},
        {SetTextHeight, 32},
        {SetWidthRatio, 80},
        {SetSpacing, 100},
        {SetAlignment, 1},
        {SetArcStart, 270},
        {SetArcEnd, 90},
        {SetDimTextHeight, 20},
        {SetTinyThreshold, 10},
        {SetUntitledCounter, 1},
    };
    // The width ratio is given in hundredths, as in the file: 80 is the standard ratio 0.8
    // (a default of 1 would give new texts no width at all).
    for (auto [index, value] : defaults) {
        program.Settings[index] = value;
    }
    program.defaultFontFaces.fill({});
    program.defaultFontFaces[1] = DefaultFontFace;
    entityHandleCounter = 256;
}

void readSettingsText(ProgramState& program, std::string_view text) {
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.starts_with("99")) {
            return;
        }
        if (line.size() >= 2 && isDigit(line[0]) && isDigit(line[1])) {
            readNumberLine(program, line);
        } else if (line.starts_with('F')) {
            readFontLine(program, line);
        }
    }
}

std::optional<std::string> readSettingsFile(ProgramState& program, const std::string& path) {
    FileReadFailure failure;
    const auto text = readRegularFile(path, MaxSettingsFileBytes, failure);
    if (text) {
        readSettingsText(program, *text);
        return std::nullopt;
    }
    if (failure.error == ENOENT) {
        return std::nullopt;
    }
    const std::string reason = failure.tooLarge          ? "1MB を超えています"
                               : failure.error == EINVAL ? "普通のファイルではありません"
                                                         : std::strerror(failure.error);
    return "設定ファイル " + path + " を読み込めません（" + reason + "）。\n既定の設定で始めます。";
}

} // namespace plandrax
