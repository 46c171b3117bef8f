// "plandrax --script SCRIPT [FILE]": runs a command script against a drawing without a window.
#pragma once

#include "script/script_canvas.h"

#include <optional>
#include <ostream>
#include <string>

namespace plandrax {

// Exit codes of a run.
inline constexpr int ScriptSucceeded = 0;
inline constexpr int ScriptDrawingUnreadable = 1;
inline constexpr int ScriptFailed = 2;

// The parts folder of a run: "parts" in the working directory.
inline constexpr const char* ScriptPartsFolder = "parts";

// Runs the script at `scriptPath` against the drawing at `drawingPath` (opened as the window
// opens it) or a new drawing. The transcript goes to `out`; a fault stops the run with
// "SCRIPT:LINE: ..." on `err` and ScriptFailed. The whole script is read first, so that a
// malformed one runs nothing.
int runScript(const std::string& scriptPath, const std::optional<std::string>& drawingPath,
              ScriptCanvas& canvas, std::ostream& out, std::ostream& err);

} // namespace plandrax
