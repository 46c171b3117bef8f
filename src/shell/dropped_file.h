// What a file dropped on the main window does.
#pragma once

#include <string>
#include <vector>

namespace plandrax {

enum class DropAction {
    None,        // nothing was dropped
    OpenDrawing, // a .plc or .dxf file: open it as a drawing
    PlacePart,   // a .plb parts file: paste it into the active drawing
    Refuse,      // anything else: tell the user
};

struct DropDecision {
    DropAction action = DropAction::None;
    std::string path;
};

// Only the first dropped file counts; its extension decides (in any case).
DropDecision classifyDrop(const std::vector<std::string>& paths);

// The files named on the command line: the drawings to open, and the parts files to place in
// the active drawing once it is shown.
struct StartupFiles {
    std::vector<std::string> drawings;
    std::vector<std::string> parts;
};
StartupFiles sortStartupFiles(const std::vector<std::string>& paths);

// The message for a file that cannot be dropped.
std::string unsuitableFileMessage(const std::string& path);

} // namespace plandrax
