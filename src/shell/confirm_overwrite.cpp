// Overwrite and write-protection questions before writing a file.
#include "shell/confirm_overwrite.h"

#include <filesystem>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Asks up to two questions before a file is written over and lifts its write protection when both
// are answered Yes.
bool isWriteProtected(const fs::path& path) {
    std::error_code ec;
    const fs::perms p = fs::status(path, ec).permissions();
    return !ec && (p & fs::perms::owner_write) == fs::perms::none;
}

} // namespace

bool confirmOverwrite(Host& host, const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        return true;
    }
    if (!host.ask(path + " は、既に存在します。上書きしていいですか?")) {
        return false;
    }
    if (!isWriteProtected(path)) {
        return true;
    }
    if (!host.ask(path + " は、上書き禁止になっています。上書き禁止を解除してまで上書きますか?",
                  MessageButtons::YesNoDefaultNo)) {
        return false;
    }
    // Adds the owner's write bit and keeps the others. A failure stays in ec unread, so true means
    // the user agreed, not that the file has become writable.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    return true;
}

} // namespace plandrax
