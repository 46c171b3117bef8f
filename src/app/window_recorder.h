// Records what the user does in one drawing window as a command script: the Qt events of its
// view, the commands and the dialog answers, handed to the script recorder of the core.
#pragma once

#include "script/script_recorder.h"

#include <optional>
#include <string>

#include <QObject>
#include <QPointer>

namespace plandrax {

class CommandRouter;
class Flot;
class PlandraxViewWidget;
class QtHost;

class WindowRecorder : public QObject {
public:
    // Records `view` from now on into the script at `path`, with the key locks of `guide`.
    WindowRecorder(PlandraxViewWidget& view, Flot* guide, QtHost& host, CommandRouter& router,
                   std::string path);
    ~WindowRecorder() override;

    // The next command is the item chosen from the view's context menu.
    void chooseNext() { recorder_.chooseNext(); }
    // Writes the script through the safe save; the failure's message when it cannot.
    std::optional<std::string> finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recordMouse(const QEvent& event);
    void recordKey(const QObject* watched, const QEvent& event);
    bool isEntryBox(const QObject* watched) const;
    uint32_t now() const;
    void recordLocks(Flot* guide);

    QPointer<PlandraxViewWidget> view_;
    QtHost& host_;
    CommandRouter& router_;
    std::string path_;
    ScriptRecorder recorder_;
};

} // namespace plandrax
