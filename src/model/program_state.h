// The state the whole program shares across its windows: the settings table, the default
// fonts, the counts and texts the main frame shows, and the folder paths.
#pragma once

#include "model/settings.h"
#include "platform/point.h"
#include "platform/text_entry_box.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace plandrax {

// Owned by the application object (or by a headless run) and handed to the documents,
// views and frames that read or change it.
struct ProgramState {
    // Start-up settings (entries 0..99) and the values passed between windows (100..111).
    std::array<int32_t, SettingsSize> Settings{};
    FontFaces defaultFontFaces{};

    // The key point the pointer snaps to, shared by every view: the one found by the last
    // pointer move, or the point of a right click on empty paper. Active while
    // Settings[SetKeyPointActive] is 1.
    Point keyPoint;

    // Left by the last paint or focus of a view for the status bar: the figures drawn (-1
    // once shown) and the selected figures.
    int32_t paintedCount = 0;
    int32_t selectedCount = 0;

    // The main frame's copies of the active drawing's guide text (UTF-8) and reference-line
    // mode label ("on" or "off"), handed over every 100 ms.
    std::string guideTextCopy;
    std::string refModeLabelCopy;

    // The in-place text entry box while one is open (Settings[SetTextEntryOpen] is 1).
    std::unique_ptr<TextEntryBox> textEntry;

    // The folder offered by the open and export choosers and scanned for backups (settings
    // value "savepath"), and the root folder of the parts library ("bhinpath").
    std::string savePath;
    std::string partsPath;
};

} // namespace plandrax
