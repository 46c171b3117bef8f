// The services of the desktop that the core asks for: messages, file choosers, keys, time,
// timers, folders, the settings store and the desktop's associated programs.
#pragma once

#include "platform/dialog_rules.h"
#include "platform/surface.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plandrax {

enum class MessageIcon { None, Information, Warning, Question, Stop };

enum class MessageButtons {
    Ok,
    YesNo,          // Yes preselected
    YesNoDefaultNo, // No preselected
    YesNoCancel,
};

enum class Answer { Ok, Yes, No, Cancel };

// What a file chooser shows. The filter uses the "Name (*.ext)|*.ext|...|" form of the
// program's texts; paths are UTF-8 file-system paths.
struct FileDialogOptions {
    std::string filter;
    std::string folder;
    std::string defaultExtension;
    std::string initialName;
    // Forms offered beside the name (the DXF export's "最小 (従来の形式)" and "完全"); when
    // `choice` is set, the chooser starts at *choice and leaves the chosen index there.
    std::vector<std::string> choices;
    size_t* choice = nullptr;
};

// What the desktop's clipboard offers a paste.
struct ClipboardOffer {
    bool readable = true;            // false when the clipboard could not be read
    std::optional<std::string> text; // plain text, UTF-8
    std::vector<std::string> files;  // the local files of a file list (text/uri-list), in order
};

// A picture for the clipboard of `width` x `height` pixels; `paint` sets the surface's mapping
// and draws. The host keeps it as SVG and PNG for other programs.
struct ClipboardPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::function<void(Surface&)> paint;
};

// Implemented by the Qt layer for the program and by ScriptedHost in tests and headless runs.
// Texts are UTF-8.
class Host {
public:
    virtual ~Host() = default;

    // Shows a modal message box and returns the button the user chose.
    virtual Answer message(const std::string& text, MessageIcon icon, MessageButtons buttons) = 0;

    // File choosers; nothing when the user cancels.
    virtual std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) = 0;

    // Runs one of the program's modal dialogs over its rules and returns its end code
    // (DialogCancel when the user cancelled).
    virtual int runDialog(DialogRules& dialog) = 0;

    // A text for the message pane of the main window's status bar.
    virtual void showStatus(const std::string& text) = 0;

    // Milliseconds since some fixed point, as the system tick count.
    virtual uint32_t tickCount() = 0;

    // Modifier keys held now (including the guide window's locked modifiers).
    virtual bool isShiftHeld() = 0;
    virtual bool isCtrlHeld() = 0;

    // Window timers of a view: `timerId` fires every `periodMs` until killed.
    virtual void startTimer(int viewId, int timerId, int periodMs) = 0;
    virtual void killTimer(int viewId, int timerId) = 0;

    // Opens a document with the desktop's associated program; false when none could.
    virtual bool openWithAssociatedProgram(const std::string& path) = 0;

    // The per-user settings store (organisation "Marquelle", application "Plandrax").
    virtual std::optional<std::string> readSetting(const std::string& name) = 0;
    virtual void writeSetting(const std::string& name, const std::string& value) = 0;

    // The clipboard: what it offers now, and a picture that replaces its content.
    virtual ClipboardOffer readClipboard() = 0;
    virtual void putClipboardPicture(const ClipboardPicture& picture) = 0;

    // A plain box with an OK button.
    void tell(const std::string& text, MessageIcon icon = MessageIcon::None) {
        message(text, icon, MessageButtons::Ok);
    }

    // A Yes/No question; true for Yes.
    bool ask(const std::string& text, MessageButtons buttons = MessageButtons::YesNo) {
        return message(text, MessageIcon::Question, buttons) == Answer::Yes;
    }
};

} // namespace plandrax
