// The transfer file: figures with their groups and the drawing scale, their coordinates relative
// to a reference point, written by copy, cut and the parts library and read back by paste.
#pragma once

#include "model/document.h"

#include <optional>
#include <string>
#include <string_view>

namespace plandrax {

inline constexpr std::string_view TransferFileName = "~plxd.tmp";
// Told when the transfer file cannot be written.
inline constexpr const char* TransferUnwritableMessage = "テンポラリファイルが書けません";
// The placement field of a sheet frame: its figures keep their absolute coordinates.
inline constexpr int32_t SheetFramePlacement = 10000;

// The user's transfer file, "~plxd.tmp" in the private folder, shared by every running instance
// and kept across runs; nothing when the private folder cannot be used.
std::optional<std::string> transferPath();

// The bytes of the selection as a transfer file, with every point relative to the pivot. The
// caller has committed the selection, which keeps its figures with no point marked.
std::string transferBytes(CPlandraxDoc& doc, bool sheetFrame);

// Commits the selection and writes it to `path`, replacing the file whole (an interrupted write
// leaves the former file as it was); `sheetFrame` makes a paste place the figures at their
// stored coordinates. Nothing happens with an empty selection; a file that cannot be written
// is told. True when the file was written.
bool writeTransfer(CPlandraxDoc& doc, const std::string& path, bool sheetFrame);

// Appends the figures and groups of the transfer file `path` to the drawing, each addition
// journalled, selects the new figures and places them. `repeating` is set when "コマンド再"
// runs the paste again. Returns 0, or -1 when the file was not usable; what was placed before
// a failure stays.
int readTransfer(CPlandraxDoc& doc, const std::string& path, bool repeating = false);

// readTransfer over bytes already read; `path` names the groups of the older versions.
int readTransferBytes(CPlandraxDoc& doc, std::string_view bytes, const std::string& path,
                      bool repeating = false);

// The name a group read from an older version takes: `path` relative to `partsPath`, with a
// backslash between folders and without ".plb", when the file lies in the parts folder;
// otherwise the whole path. CP932.
std::string olderVersionGroupName(const std::string& path, const std::string& partsPath);

} // namespace plandrax
