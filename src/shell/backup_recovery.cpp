// Start-up recovery of autosave backups.
#include "shell/backup_recovery.h"

#include "files/document_io.h"
#include "platform/cp932.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

constexpr size_t MaxBackups = 100;
// Matched in any letter case: a drawing saved as "D.PLC" has its backup "D.PLC~~". A drawing
// opened from DXF keeps its DXF name, and so does its backup.
constexpr std::string_view BackupSuffixes[] = {".PLC~~", ".DXF~~"};

bool hasBackupSuffix(const std::string& name) {
    const std::string upper = upperAscii(name);
    return std::any_of(std::begin(BackupSuffixes), std::end(BackupSuffixes),
                       [&upper](std::string_view suffix) {
                           return upper.size() > suffix.size() && upper.ends_with(suffix);
                       });
}

// A backup is taken only when it is what it claims: a regular file of this user, not a link
// (renamed over the drawing, a link would make the next save write where it points).
bool isOwnRegularFile(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid();
}

// The backups of `folder` in name order; beyond 100 the last entry is taken by each further
// file, so the list keeps the first 99 and the last one.
std::vector<std::string> findBackups(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (hasBackupSuffix(name) && isOwnRegularFile(entry.path())) {
            names.push_back(entry.path().string());
        }
    }
    std::sort(names.begin(), names.end());
    if (names.size() > MaxBackups) {
        names[MaxBackups - 1] = names.back();
        names.resize(MaxBackups);
    }
    return names;
}

void removeQuietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// The backup, a native drawing, is read and saved over the DXF drawing as its save would
// write it. A backup that cannot be read whole, or a failed save (told), keeps both files.
void replaceDxfWithBackup(Host& host, ProgramState& program, const std::string& backup,
                          const std::string& drawing) {
    CPlandraxDoc doc(host, program);
    const auto read = openDocument(doc, backup);
    if (read && !read->damaged && saveDocument(doc, drawing)) {
        removeQuietly(backup);
    }
}

void replaceDrawingWithBackup(Host& host, ProgramState& program, const std::string& backup,
                              const std::string& drawing) {
    if (isDxfName(drawing)) {
        replaceDxfWithBackup(host, program, backup, drawing);
        return;
    }
    // Renaming over the drawing replaces it in one step, so a failure leaves both files.
    std::error_code ec;
    fs::rename(backup, drawing, ec);
}

void askAboutNewerBackup(Host& host, ProgramState& program, const std::string& backup,
                         const std::string& drawing) {
    const std::string question =
        drawing + " は更新日が新しいバックアップがあります。\n\nバックアップファイルの更新日" +
        formatFileTime(backup) + "\n　　当該ファイルの更新日 " + formatFileTime(drawing) +
        "\n\n新しいバックアップファイルを正規なファイルにしますか？";
    if (host.ask(question)) {
        replaceDrawingWithBackup(host, program, backup, drawing);
    } else {
        removeQuietly(backup);
    }
}

void askAboutOlderBackup(Host& host, const std::string& backup, const std::string& drawing) {
    const std::string question = drawing + " のバックアップファイル " + backup +
                                 " を削除していいですか？\n当該(" + drawing +
                                 ")ファイルは残します。";
    if (host.ask(question)) {
        removeQuietly(backup);
    }
}

void recoverBackup(Host& host, ProgramState& program, const std::string& backup) {
    const std::string drawing = backup.substr(0, backup.size() - 2);
    std::error_code ec;
    const auto drawingTime = fs::last_write_time(drawing, ec);
    if (ec) {
        return; // no drawing: the backup is left alone
    }
    const auto backupTime = fs::last_write_time(backup, ec);
    if (ec) {
        return;
    }
    if (backupTime > drawingTime) {
        askAboutNewerBackup(host, program, backup, drawing);
    } else {
        askAboutOlderBackup(host, backup, drawing);
    }
}

} // namespace

void recoverBackups(Host& host, ProgramState& program, const std::string& folder) {
    const std::vector<std::string> backups = findBackups(folder);
    for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
        recoverBackup(host, program, *it);
    }
}

std::string formatFileTime(const std::string& path) {
    std::error_code ec;
    const auto fileTime = fs::last_write_time(path, ec);
    if (ec) {
        return {};
    }
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(fileTime));
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace plandrax
