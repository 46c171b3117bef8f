// Recording a drawing window as a command script.
#include "app/window_recorder.h"

#include "files/safe_save.h"
#include "interaction/qt/flot.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "platform/qt/qt_host.h"
#include "res/command_table.h"
#include "script/script_answers.h"
#include "script/script_session.h"
#include "shell/command_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

namespace plandrax {
namespace {

// Several sources feed one ScriptRecorder: an event filter on the application for mouse and keys,
// the view's scroll signal, the router's command observer, the host's answer observer and the
// guide's key locks. Inputs other than answers are stamped with the host's tick count, the clock
// the recorder was started with. Recording begins in the constructor and ends in the destructor,
// which detaches the observers; the router and the host must therefore outlive the recorder.
// finish writes the text collected so far and does not itself stop the recording.
Modifiers modifiersOf(Qt::KeyboardModifiers held) {
    return {.shift = held.testFlag(Qt::ShiftModifier),
            .ctrl = held.testFlag(Qt::ControlModifier),
            .alt = held.testFlag(Qt::AltModifier)};
}

// Fractional positions are rounded to the nearest pixel of the widget that receives the event:
// (10.6, 20.2) becomes (11, 20).
Point pixelOf(const QSinglePointEvent& event) {
    const QPoint at = event.position().toPoint();
    return {at.x(), at.y()};
}

// Runs in the constructor's initializer list and captures the starting state: client size, the
// view's place, sheet size and tick count.
ScriptRecorder startRecorder(PlandraxViewWidget& view, QtHost& host) {
    const CPlandraxDoc& doc = view.view().doc;
    return ScriptRecorder(view.client(), view.view().place(),
                          {doc.sheet.sheetWidth, doc.sheet.sheetHeight}, host.tickCount());
}

} // namespace

WindowRecorder::WindowRecorder(PlandraxViewWidget& view, Flot* guide, QtHost& host,
                               CommandRouter& router, std::string path)
    : view_(&view), host_(host), router_(router), path_(std::move(path)),
      recorder_(startRecorder(view, host)) {
    // The locks come before the observers are attached, so they precede any recorded input.
    recordLocks(guide);
    connect(&view, &PlandraxViewWidget::scrolled, this,
            [this](bool horizontal, ScrollCode code, int track) {
                recorder_.scroll(horizontal, code, track, now());
            });
    router_.setObserver([this](int command) {
        if (command != CmdRecordStop) { // the recording ends there
            recorder_.command(command, now());
        }
    });
    // Answers carry no time of their own, unlike commands and pointer input.
    host_.setAnswerObserver(
        {.message = [this](Answer a) { recorder_.answered(recordedAnswer(a)); },
         .file =
             [this](const std::optional<std::string>& p) { recorder_.answered(recordedFile(p)); },
         .dialog =
             [this](const DialogRules& dialog, int code) {
                 const AnswerForm* form = answerFormFor(dialog.dialogName());
                 // A dialog without an answer form, or whose form has no record function, leaves
                 // no entry in the script.
                 if (form && form->record) {
                     recorder_.answered(form->record(dialog, code));
                 }
             }});
    // The filter sits on the application because input arrives at several objects: the view, its
    // viewport and the entry boxes inside it. eventFilter then sorts out those that belong to this
    // view.
    qApp->installEventFilter(this);
}

WindowRecorder::~WindowRecorder() {
    // The two observers capture `this` and would be called on a dead object if left in place. The
    // signal connections need no such step, since Qt drops them along with their context object.
    qApp->removeEventFilter(this);
    router_.setObserver(nullptr);
    host_.setAnswerObserver({});
}

// The locks that are on hold their modifier from the start; later changes are recorded as
// they come.
void WindowRecorder::recordLocks(Flot* guide) {
    if (!guide) {
        return;
    }
    recorder_.lock(VkShift, guide->shiftLock()->isChecked(), now());
    recorder_.lock(VkControl, guide->ctrlLock()->isChecked(), now());
    connect(guide, &Flot::keyLockToggled, this,
            [this](int key, bool locked) { recorder_.lock(key, locked, now()); });
}

uint32_t WindowRecorder::now() const {
    return host_.tickCount();
}

std::optional<std::string> WindowRecorder::finish() {
    return safeSave(path_, recorder_.text());
}

// Line edits elsewhere, such as those in dialogs, have another parent and are not recorded as
// typing into the drawing.
bool WindowRecorder::isEntryBox(const QObject* watched) const {
    const auto* edit = qobject_cast<const QLineEdit*>(watched);
    return edit && view_ && edit->parent() == view_->viewport();
}

bool WindowRecorder::eventFilter(QObject* watched, QEvent* event) {
    // The guarded pointer turns null when the view is destroyed, while the filter may still
    // receive events of other objects.
    if (!view_) {
        return false;
    }
    if (watched == view_->viewport()) {
        recordMouse(*event);
    } else if (watched == view_.data() || isEntryBox(watched)) {
        recordKey(watched, *event);
    }
    // Returning false lets every event go on to its target, so recording does not change how the
    // window behaves.
    return false;
}

void WindowRecorder::recordMouse(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        // A right button press is passed over here; its release is recorded as one RightClick. The
        // left button gives separate Press and Release entries.
        if (mouse.button() == Qt::LeftButton) {
            recorder_.pointer(PointerAction::Press, pixelOf(mouse), modifiersOf(mouse.modifiers()),
                              now());
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        recorder_.pointer(PointerAction::Move, pixelOf(mouse), modifiersOf(mouse.modifiers()),
                          now());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        const bool right = mouse.button() == Qt::RightButton;
        if (right || mouse.button() == Qt::LeftButton) {
            recorder_.pointer(right ? PointerAction::RightClick : PointerAction::Release,
                              pixelOf(mouse), modifiersOf(mouse.modifiers()), now());
        }
        break;
    }
    case QEvent::Wheel: {
        const auto& wheel = static_cast<const QWheelEvent&>(event);
        const QPoint delta = wheel.angleDelta();
        // The vertical turn takes precedence and the horizontal one counts only when there is
        // none: (0, -120) and (-120, 0) both record -120.
        recorder_.wheel(delta.y() != 0 ? delta.y() : delta.x(), pixelOf(wheel),
                        modifiersOf(wheel.modifiers()), now());
        break;
    }
    case QEvent::Resize:
        recorder_.resized(view_->client(), now());
        break;
    default:
        break;
    }
}

void WindowRecorder::recordKey(const QObject* watched, const QEvent& event) {
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) {
        return;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    const int code = virtualKeyOf(key);
    const bool press = event.type() == QEvent::KeyPress;
    // Shift and Ctrl are recorded as held or let go, with key repeats dropped, so a long hold
    // gives one press and one release.
    if (code == VkShift || code == VkControl) {
        if (!key.isAutoRepeat()) {
            recorder_.hold(code, press, now());
        }
        return;
    }
    // For other keys only presses count, repeats included; a code of 0 has no virtual key to
    // record.
    if (!press || code == 0) {
        return;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(watched)) {
        // The entry box's text is typed at once; Enter or Esc ends it.
        if (code != VkReturn && code != VkEscape) {
            return;
        }
        // The filter runs before the box handles the key, so the text is still the finished entry.
        // Typing 12.5 and Enter gives one type entry "12.5", then the Enter key below.
        recorder_.type(edit->text().toStdString(), now());
    }
    recorder_.key(code, modifiersOf(key.modifiers()), now());
}

} // namespace plandrax
