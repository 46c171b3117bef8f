// The help commands and their documents.
#include "shell/help_documents.h"

#include "files/whole_file.h"
#include "shell/rtf_text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace plandrax {
namespace {

constexpr std::pair<int, std::string_view> HelpDocuments[] = {
    {32875, "ヘルプ１.rtf"},   {32876, "ヘルプ２.rtf"},   {32877, "ヘルプ３.rtf"},
    {32879, "ヘルプ４.rtf"},   {32880, "ヘルプ５.rtf"},   {32881, "ヘルプ６.rtf"},
    {32882, "ヘルプ７.rtf"},   {32883, "ヘルプ８.rtf"},   {32884, "ヘルプ９.rtf"},
    {32885, "ヘルプ１０.rtf"}, {32960, "ヘルプ１１.rtf"},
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
    return std::string(name);
}

} // namespace

std::string_view helpDocumentName(int command) {
    const auto* it = std::find_if(std::begin(HelpDocuments), std::end(HelpDocuments),
                                  [command](const auto& d) { return d.first == command; });
    return it == std::end(HelpDocuments) ? std::string_view() : it->second;
}

std::vector<int> helpCommands() {
    std::vector<int> commands;
    for (const auto& [command, name] : HelpDocuments) {
        commands.push_back(command);
    }
    return commands;
}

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
