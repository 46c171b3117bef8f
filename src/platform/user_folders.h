// The per-user folders: home, desktop and the private folder for temporary files.
#pragma once

#include <optional>
#include <string>

namespace plandrax {

// The user's home folder: $HOME when it is an absolute path, else the password database's.
std::string homeFolder();

// The desktop folder of the XDG user directories ($XDG_CONFIG_HOME/user-dirs.dirs), or the home
// folder when none is configured or it does not exist.
std::string desktopFolder();

// Where the private folder lies: $XDG_CACHE_HOME/plandrax, or ~/.cache/plandrax.
std::string privateTempFolderPath();

// The private folder for journals and the transfer file, created with mode 0700 when missing.
// Nothing when it cannot be created, or when it is not a real directory (a symlink, say) owned
// by this user: other users must not be able to read or plant files there.
std::optional<std::string> privateTempFolder();

} // namespace plandrax
