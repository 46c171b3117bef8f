// A print to a file: the printer writes a scratch file, which then replaces the chosen file
// through the safe save, so that a failed print never destroys the file it was aimed at.
#pragma once

#include <optional>
#include <string>

namespace plandrax {

// A new, empty scratch file for the printer in the user's private temporary folder; nothing,
// with a message naming `target`, when it cannot be made.
std::optional<std::string> newPrintScratch(const std::string& target, std::string& error);

// Puts the printed scratch file in the place of `target` with the safe save and removes the
// scratch file in every case. A message naming `target` when it failed: the file is then as
// it was.
std::optional<std::string> placePrintedFile(const std::string& scratch, const std::string& target);

// The message of a print to `target` that could not be made: the printer could not write the
// page.
std::string printNotWritten(const std::string& target);

} // namespace plandrax
