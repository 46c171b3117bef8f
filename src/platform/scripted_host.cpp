// The scripted host of tests and headless runs.
#include "platform/scripted_host.h"

#include "platform/recording_surface.h"

namespace plandrax {

// Stands in for dialogs, timers and the clipboard with plain containers that a test fills and
// inspects. A dialog's name is recorded even when no answer is queued and it is cancelled.
int ScriptedHost::runDialog(DialogRules& dialog) {
    dialogsShown.emplace_back(dialog.dialogName());
    if (dialogAnswers.empty()) {
        return DialogCancel;
    }
    auto answer = std::move(dialogAnswers.front());
    // Removed before the call, so a dialog opened from within this answer takes the next one.
    dialogAnswers.pop_front();
    return answer(dialog);
}

void ScriptedHost::startTimer(int viewId, int timerId, int periodMs) {
    timers[{viewId, timerId}] = periodMs;
}

void ScriptedHost::killTimer(int viewId, int timerId) {
    timers.erase({viewId, timerId});
}

void ScriptedHost::putClipboardPicture(const ClipboardPicture& picture) {
    RecordingSurface surface(picture.width, picture.height);
    picture.paint(surface);
    pictures.push_back({picture.width, picture.height, surface.calls.size()});
    clipboard = {};
}

} // namespace plandrax
