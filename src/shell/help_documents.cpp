// The help commands and their documents.
#include "shell/help_documents.h"

#include "files/whole_file.h"
#include "res/command_ids.h"
#include "shell/rtf_text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace plandrax {
namespace {

// Finds the help document of a command and brings it up by falling back step by step. The table
// gives the file name, the folders are searched in order for a copy, and the desktop's associated
// program is offered the file first. When that does not take it, the file is read whole and its
// RTF turned into plain text for the caller to show. Each step that ends the work returns early,
// so a page comes back from the last step only.
constexpr std::pair<int, std::string_view> HelpDocuments[] = {
    {CmdHelpOverview, "ヘルプ１.rtf"},   {CmdHelpMoving, "ヘルプ２.rtf"},
    {CmdHelpReshaping, "ヘルプ３.rtf"},  {CmdHelpArrows, "ヘルプ４.rtf"},
    {CmdHelpChamfers, "ヘルプ５.rtf"},   {CmdHelpClipOut, "ヘルプ６.rtf"},
    {CmdHelpDimensions, "ヘルプ７.rtf"}, {CmdHelpRotateFlip, "ヘルプ８.rtf"},
    {CmdHelpParts, "ヘルプ９.rtf"},      {CmdHelpRefLines, "ヘルプ１０.rtf"},
    {CmdHelpIniFile, "ヘルプ１１.rtf"},
};

// The first folder's copy of `name` that exists, or the name itself.
std::string locate(std::string_view name, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate.string();
        }
    }
    // The bare name is a relative path, so the caller's own check then looks in the working
    // directory, and its message still has a name to show.
    return std::string(name);
}

} // namespace

std::string_view helpDocumentName(int command) {
    const auto* it = std::find_if(std::begin(HelpDocuments), std::end(HelpDocuments),
                                  [command](const auto& d) { return d.first == command; });
    // An unknown command gives an empty view, which openHelpDocument takes as nothing to open.
    return it == std::end(HelpDocuments) ? std::string_view() : it->second;
}

std::vector<int> helpCommands() {
    std::vector<int> commands;
    for (const auto& [command, name] : HelpDocuments) {
        commands.push_back(command);
    }
    return commands;
}

// An empty result does not mean failure: it also comes back when the desktop opened the file.
// Failures to find or read the file have already been told to the user here.
std::optional<HelpPage> openHelpDocument(Host& host, int command,
                                         const std::vector<std::string>& folders) {
    const std::string_view name = helpDocumentName(command);
    if (name.empty()) {
        return std::nullopt;
    }
    const std::string path = locate(name, folders);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        host.tell("ヘルプファイルが見つかりません。\n\n" + path, MessageIcon::Stop);
        return std::nullopt;
    }
    if (host.openWithAssociatedProgram(std::filesystem::absolute(path, ec).string())) {
        return std::nullopt;
    }
    std::string error;
    const auto rtf = readWholeFile(path, error);
    if (!rtf) {
        host.tell(error, MessageIcon::Stop);
        return std::nullopt;
    }
    return HelpPage{std::string(name), rtfToText(*rtf)};
}

} // namespace plandrax
