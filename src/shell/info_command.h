// The headless "--info FILE" command: a JSON summary of a drawing as read.
#pragma once

#include <ostream>
#include <string>

namespace plandrax {

// Reads `path` as the program opens drawings and prints one JSON object on `out`. Messages of
// the reading go to `err`. Returns 0, or 1 when the file cannot be read.
int runInfoCommand(const std::string& path, std::ostream& out, std::ostream& err);

} // namespace plandrax
