// A print to a file through a scratch file and the safe save.
#include "files/printed_file.h"

#include "files/safe_save.h"
#include "files/whole_file.h"
#include "platform/run_marks.h"
#include "platform/user_folders.h"

#include <unistd.h>

namespace plandrax {
namespace {

// Names new scratch files and also selects the leftovers to sweep, so both uses must keep the same
// prefix.
constexpr std::string_view PrintScratchPrefix = "print-";

std::string printFailure(const std::string& target, const std::string& reason) {
    return "印刷を " + target + " に保存できませんでした。\n" + reason +
           "\nファイルは前のままです。";
}

} // namespace

std::optional<std::string> newPrintScratch(const std::string& target, std::string& error) {
    const auto folder = privateTempFolder();
    if (!folder) {
        error = printFailure(target, "フォルダ " + privateTempFolderPath() + " を使えません。");
        return std::nullopt;
    }
    // Clears scratch files of runs that ended before placePrintedFile could unlink them.
    removeFilesOfDeadRuns(*folder, {PrintScratchPrefix});
    std::optional<OwnedFile> scratch = createOwnedFile(*folder, PrintScratchPrefix);
    if (!scratch) {
        error = printFailure(target, "作業ファイルを作れません。");
        return std::nullopt;
    }
    ::close(scratch->fd);
    // Only the path is handed on, with the descriptor already closed; the empty file stays on disk
    // until placePrintedFile unlinks it.
    return std::move(scratch->path);
}

std::optional<std::string> placePrintedFile(const std::string& scratch, const std::string& target) {
    std::string error;
    // The bytes are held in memory, so the scratch file can go before the result is checked, even
    // when reading failed.
    const auto bytes = readWholeFile(scratch, error);
    ::unlink(scratch.c_str());
    if (!bytes) {
        return printFailure(target, error);
    }
    // Saves the bytes instead of renaming the scratch file, because a rename cannot cross file
    // systems; safeSave makes its own temporary file beside the target.
    if (auto failure = safeSave(target, *bytes)) {
        return printFailure(target, *failure);
    }
    return std::nullopt;
}

std::string printNotWritten(const std::string& target) {
    return printFailure(target, "印刷のページを書けません。");
}

} // namespace plandrax
