// Opening and saving a document's file, as the framework's open and save commands do.
#pragma once

#include "files/drawing_file.h"
#include "model/document.h"

#include <optional>
#include <string>

namespace plandrax {

// Reads `path` into a freshly constructed document and names the document after it. Nothing
// (the user told, naming the file) when the file cannot be read.
std::optional<DrawingReadResult> openDocument(CPlandraxDoc& doc, const std::string& path);

// The name of a drawing's backup, written by the autosave and offered at start-up.
std::string backupPathOf(const std::string& drawingPath);

// The save (a DXF name in the remembered DXF form): refused silently for a path with "AppData"
// after its first character; otherwise commits the selection, writes the file safely and clears the
// modified mark; a backup of the file that is not newer than the saved file is removed, since it
// holds nothing more. False when nothing was written (a failure is told to the user).
bool saveDocument(CPlandraxDoc& doc, const std::string& path);

// Writes the document to `path` in the form its name asks for (a DXF name in `dxfForm`),
// leaving the modified mark set (DXF export, autosave). False, the user told, when the file
// could not be written.
bool writeDocumentFile(CPlandraxDoc& doc, const std::string& path, std::string_view formName,
                       DxfForm dxfForm = DxfForm::Minimal);

} // namespace plandrax
