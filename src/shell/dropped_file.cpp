// What a file dropped on the main window does.
#include "shell/dropped_file.h"

#include "shell/file_names.h"

namespace plandrax {

// Decides by the extension alone, without opening the file. sortStartupFiles sends its paths
// through classifyDrop one at a time, so dropped files and those of the command line follow one
// rule.
DropDecision classifyDrop(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return {};
    }
    const std::string& path = paths.front();
    const std::string extension = upperExtension(path);
    if (extension == "PLC" || extension == "DXF") {
        return {DropAction::OpenDrawing, path};
    }
    if (extension == "PLB") {
        return {DropAction::PlacePart, path};
    }
    return {DropAction::Refuse, path};
}

StartupFiles sortStartupFiles(const std::vector<std::string>& paths) {
    StartupFiles files;
    for (const std::string& path : paths) {
        // Files that a drop would refuse go to the drawings, so "notes.txt" is listed there; each
        // list keeps the given order.
        auto& list =
            classifyDrop({path}).action == DropAction::PlacePart ? files.parts : files.drawings;
        list.push_back(path);
    }
    return files;
}

std::string unsuitableFileMessage(const std::string& path) {
    return "このファイルは不適合です。\n\n" + path;
}

} // namespace plandrax
