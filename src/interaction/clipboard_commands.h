// Copy, cut and paste of the drawing view: the figures travel through the transfer file, the
// clipboard takes a picture of them for other programs and offers texts and files to a paste.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"

#include <string_view>

namespace plandrax {

// A paste takes at most this many lines of a text.
inline constexpr int32_t PastedLinesMax = TGMAX;
inline constexpr const char* TooManyLinesMessage =
    "貼り付けられる文字は9999行までです。それより後の行は捨てました。";

// Writes the selection to the transfer file and puts a picture of it on the clipboard.
// Nothing happens with an empty selection.
void copyCommand(CPlandraxView& view);

// Copies, then deletes the selection.
void cutCommand(CPlandraxView& view);

// Pastes into the open text entry box when one is open. Otherwise commits the selection and
// places the clipboard's offer: the first file of a file list read as a transfer file, else
// each line of a text as a text figure, else the transfer file. `repeating` is set when
// "コマンド再" runs the paste again.
void pasteCommand(CPlandraxView& view, Extent client, bool repeating);

// Commits the selection and places the figures of the transfer file `path` (a parts file).
void pasteTransferFile(CPlandraxView& view, const std::string& path, bool repeating);

// Places the lines of `utf8` as text figures, one below the other from the placement point.
void pasteText(CPlandraxView& view, Extent client, std::string_view utf8);

// The picture of the selection for the clipboard: its figures in draft paint.
ClipboardPicture selectionPicture(CPlandraxView& view);

} // namespace plandrax
