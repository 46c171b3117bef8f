// Start-up removal of what killed runs left behind.
#pragma once

#include <string>

namespace plandrax {

// Removes the journals that ended runs left in the private folder and the temporary files of
// their saves in `saveFolder` (the drawings' folder). Files of runs still going stay.
void removeLeftovers(const std::string& saveFolder);

} // namespace plandrax
