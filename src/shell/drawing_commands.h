// The drawing commands of the application: new, open, save and save as.
#pragma once

#include "model/document.h"
#include "platform/host.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plandrax {

// Told when a chosen or named drawing could not be opened.
inline constexpr const char* CannotOpenMessage =
    "ファイルが開けません。\n他のアプリで開いていませんか？";

// The open dialog's choice: a .plc or .dxf file in `savePath`; nothing on cancel.
std::optional<std::string> chooseDrawingToOpen(Host& host, const std::string& savePath);

// A new, untitled drawing.
std::unique_ptr<CPlandraxDoc> newDrawing(Host& host, ProgramState& program);

// The drawing read from `path`; nothing, the user told, when it cannot be read.
std::unique_ptr<CPlandraxDoc> openDrawing(Host& host, ProgramState& program,
                                          const std::string& path);

// The drawing named on the command line; nothing when it cannot be opened. One that does not
// exist is told in a single message: the program then starts with a new drawing.
std::unique_ptr<CPlandraxDoc> openStartupDrawing(Host& host, ProgramState& program,
                                                 const std::string& path);

// Told when a drawing named on the command line does not exist.
std::string missingStartupDrawingMessage(const std::string& path);

// Saves under the drawing's path, or under a chosen name when it has none or `chooseName` is
// set. False when nothing was saved (cancelled or failed).
bool saveDrawing(CPlandraxDoc& doc, bool chooseName);

// The document's close: asks to save a modified drawing and saves it on Yes. True when the
// drawing may close (unmodified, answered No, or saved).
bool settleBeforeClose(CPlandraxDoc& doc);

// The question asked for each modified drawing when the main window closes; Cancel keeps
// the program running.
std::string saveChangesQuestion(const CPlandraxDoc& doc);

// Asks the question for every modified drawing, in order, and saves those answered Yes. False
// as soon as one is cancelled or cannot be saved: then no drawing may close.
bool settleModifiedDrawings(Host& host, const std::vector<CPlandraxDoc*>& docs);

} // namespace plandrax
