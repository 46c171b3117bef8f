// Files a run leaves behind only when it is killed: scratch and journal files carry the
// process id of the run that owns them, so that a later run removes those of dead runs and
// never those of a run still going.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace plandrax {

// The start of the name of a file this run owns: `prefix`, the process id and a dash.
std::string ownedName(std::string_view prefix);

// Removes from `folder` the regular files of this user whose names are ownedName() of one of
// `prefixes` for a process that no longer exists. Links and everything else are left alone,
// and nothing is followed: a planted link is never a way to remove another file.
void removeFilesOfDeadRuns(const std::string& folder,
                           std::initializer_list<std::string_view> prefixes);

} // namespace plandrax
