// Locating the per-user folders and creating the private temporary folder safely.
#include "platform/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace plandrax {
namespace {

// An environment variable that holds an absolute path, else nothing.
std::optional<std::string> absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::string(value);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The value of XDG_DESKTOP_DIR in a user-dirs.dirs line such as XDG_DESKTOP_DIR="$HOME/Desktop".
std::optional<std::string> desktopEntry(std::string_view line, const std::string& home) {
    constexpr std::string_view key = "XDG_DESKTOP_DIR=\"";
    if (!line.starts_with(key) || !line.ends_with('"')) {
        return std::nullopt;
    }
    std::string_view value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME")) {
        return home + std::string(value.substr(5));
    }
    if (!value.starts_with('/')) {
        return std::nullopt;
    }
    return std::string(value);
}

// Creates `path` with mode 0700 unless it exists; true when it exists afterwards.
bool makeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// True when `path` is a real directory (not a symlink) owned by this user; tightens its mode.
bool isPrivateFolder(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        return false;
    }
    return (st.st_mode & 077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

} // namespace

std::string homeFolder() {
    if (auto home = absoluteEnv("HOME")) {
        return *home;
    }
    const passwd* pw = ::getpwuid(::getuid());
    return pw != nullptr && pw->pw_dir != nullptr ? std::string(pw->pw_dir) : std::string("/");
}

std::string desktopFolder() {
    const std::string home = homeFolder();
    const std::string config = absoluteEnv("XDG_CONFIG_HOME").value_or(home + "/.config");
    std::ifstream in(config + "/user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        if (auto desktop = desktopEntry(line, home); desktop && isDirectory(*desktop)) {
            return *desktop;
        }
    }
    return home;
}

std::string privateTempFolderPath() {
    if (auto cache = absoluteEnv("XDG_CACHE_HOME")) {
        return *cache + "/plandrax";
    }
    return homeFolder() + "/.cache/plandrax";
}

std::optional<std::string> privateTempFolder() {
    const std::string folder = privateTempFolderPath();
    const std::string parent = folder.substr(0, folder.rfind('/'));
    if (!isDirectory(parent) && !makeFolder(parent)) {
        return std::nullopt;
    }
    if (!makeFolder(folder) || !isPrivateFolder(folder)) {
        return std::nullopt;
    }
    return folder;
}

} // namespace plandrax
