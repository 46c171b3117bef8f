// The settings table's entries, its defaults and reader, and the entity handle counter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plandrax {

// Entries 0..99 are start-up settings (defaults, then "Plandrax.ini"); from 100 on they are
// program-wide variables that pass values between windows.
inline constexpr int SettingsSize = 112;

enum SettingIndex : int {
    SetGridPitch = 4,
    SetLineType = 11,
    SetNewFigureSize = 12,
    SetNewRadius = 13,
    SetLineWidth = 14,
    SetFont = 15,
    SetTextHeight = 16,
    SetWidthRatio = 17, // hundredths in the file; a document keeps value / 10
    SetTextAngle = 18,
    SetSpacing = 19,
    SetAlignment = 20,
    SetArcStart = 21,
    SetArcEnd = 22,
    SetDimEndDots = 23,
    SetDimTextGap = 24,
    SetDimTextHeight = 25,
    SetSelectionColour = 26, // RGB, hexadecimal in the file
    SetTinyThreshold = 27,
    SetPaperKind = 99,
    SetSnapStep = 100,
    SetKeyPointActive = 101,
    SetTextEntryOpen = 102,
    // The values that the six attribute boxes are to show
    SetPendingAlignment = 103,
    SetPendingLineWidth = 104,
    SetPendingWidthRatio = 105,
    SetPendingTextAngle = 106,
    SetPendingLineType = 107,
    SetPendingTextHeight = 108,
    SetFrameClosing = 109,
    SetUntitledCounter = 110,
    SetPendingMagnification = 111,
};

// Font faces, entries 1..20 (entry 0 unused), CP932 bytes of at most FontFaceMaxBytes each.
// An empty entry ends the list.
inline constexpr int FontCount = 20;
inline constexpr size_t FontFaceMaxBytes = 29;
using FontFaces = std::array<std::string, FontCount + 1>;

struct ProgramState;

extern int32_t entityHandleCounter;

// "ＭＳ ゴシック" in CP932: the first text face of every drawing.
inline constexpr const char* DefaultFontFace =
    "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";

// Built-in defaults of the start-up settings, font 1 and the handle counter.
void setDefaults(ProgramState& program);

// Reads the settings file (CP932 text, LF or CR LF line ends) over the defaults. Only a regular
// file of at most a megabyte is read: anything else (a folder, a named pipe, a device, a link to
// one) leaves everything as it was, and so does a missing file. Returns the message to tell
// once when a file of that name exists but was not read. Malformed lines are ignored.
std::optional<std::string> readSettingsFile(ProgramState& program, const std::string& path);

// The same reading from the file's bytes; the values of the used settings are clamped to the
// ranges in which they mean something.
void readSettingsText(ProgramState& program, std::string_view text);

} // namespace plandrax
