// The Host of the running program: Qt message boxes, file dialogs, timers and settings.
#pragma once

#include "platform/host.h"
#include "platform/qt/painter_surface.h"

#include <functional>
#include <map>
#include <utility>

#include <QString>
#include <Qt>

class QTimer;
class QWidget;

namespace plandrax {

class QtHost : public Host {
public:
    explicit QtHost(QWidget* parent = nullptr) : parent_(parent) {}
    ~QtHost() override;

    void setParent(QWidget* parent) { parent_ = parent; }

    // Called when a view's timer fires.
    void setTimerHandler(std::function<void(int viewId, int timerId)> handler) {
        timerHandler_ = std::move(handler);
    }

    // Shows texts in the status bar's message pane.
    void setStatusHandler(std::function<void(const std::string&)> handler) {
        statusHandler_ = std::move(handler);
    }

    // Told of what the user answered (recordings): a box's button, a chooser's file, a dialog's
    // end code.
    struct AnswerObserver {
        std::function<void(Answer)> message;
        std::function<void(const std::optional<std::string>&)> file;
        std::function<void(const DialogRules&, int)> dialog;
    };
    void setAnswerObserver(AnswerObserver observer) { answerObserver_ = std::move(observer); }

    // Modifiers locked on by the guide window; added to the real key state.
    void setLockedModifiers(Qt::KeyboardModifiers modifiers) { locked_ = modifiers; }
    Qt::KeyboardModifiers lockedModifiers() const { return locked_; }

    // The widget that runs the dialog of `name` over its rules, with the host's window as
    // parent, and returns the dialog's end code.
    using DialogRunner = std::function<int(DialogRules&, QWidget* parent)>;
    void registerDialog(const std::string& name, DialogRunner runner) {
        dialogs_[name] = std::move(runner);
    }

    Answer message(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
    int runDialog(DialogRules& dialog) override;
    std::optional<std::string> chooseOpenFile(const FileDialogOptions& options) override;
    std::optional<std::string> chooseSaveFile(const FileDialogOptions& options) override;
    void showStatus(const std::string& text) override;
    uint32_t tickCount() override;
    bool isShiftHeld() override;
    bool isCtrlHeld() override;
    void startTimer(int viewId, int timerId, int periodMs) override;
    void killTimer(int viewId, int timerId) override;
    bool openWithAssociatedProgram(const std::string& path) override;
    std::optional<std::string> readSetting(const std::string& name) override;
    void writeSetting(const std::string& name, const std::string& value) override;
    ClipboardOffer readClipboard() override;
    void putClipboardPicture(const ClipboardPicture& picture) override;

    // The glyph fonts that clipboard pictures draw their texts with.
    void setGlyphFonts(GlyphFonts fonts) { glyphFonts_ = fonts; }

private:
    QWidget* parent_;
    Qt::KeyboardModifiers locked_;
    std::function<void(int, int)> timerHandler_;
    std::function<void(const std::string&)> statusHandler_;
    AnswerObserver answerObserver_;

    // Tells the observer of a chooser's result.
    std::optional<std::string> noteFile(std::optional<std::string> path);
    std::map<std::pair<int, int>, QTimer*> timers_;
    std::map<std::string, DialogRunner, std::less<>> dialogs_;
    GlyphFonts glyphFonts_ = nullptr;
};

// The Qt form "Name (*.x);;All (*.*)" of a filter written "Name (*.x)|*.x|All (*.*)|*.*|".
QString qtFileFilter(const std::string& filter);

} // namespace plandrax
