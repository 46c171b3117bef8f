// The application object: start-up in its fixed order, the application's own commands, the
// attribute boxes' close-up and dropped files, and the write-back at exit.
#pragma once

#include "model/program_state.h"
#include "shell/command_router.h"
#include "shell/recent_files.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QStringList>

class QTranslator;

namespace plandrax {

class CChildFrame;
struct SharedDrawing;
class CMainFrame;
class CPlandraxDoc;
class Flot;
class HelpWindow;
class PlandraxViewWidget;
class QtHost;
class WindowRecorder;

class CPlandraxApp {
public:
    explicit CPlandraxApp(QtHost& host);
    ~CPlandraxApp();

    // Start-up; false ends the program. `args` are the command-line arguments after the
    // program name.
    bool initInstance(const QStringList& args);
    // Writes the folder paths back.
    void exitInstance();

    CMainFrame* mainFrame() const { return frame_.get(); }
    // The program's own help window, once a help document was shown in it.
    HelpWindow* helpWindow() const;
    Flot* guideWindow() const { return flot_; }
    CommandRouter& router() { return router_; }
    ProgramState& program() { return program_; }

    // The folders searched for the help documents, the working directory first.
    static std::vector<std::string> helpFolders();

    // A box's list was closed on the item `text`.
    void onAttributeBoxClosed(int box, const std::string& text);
    // Files were dropped on the main window.
    void onFilesDropped(const std::vector<std::string>& paths);

    // Shows a drawing in a new maximised window.
    CChildFrame* addDrawing(std::unique_ptr<CPlandraxDoc> doc);
    // Another window of the drawing ("新しいウィンドウを開く").
    CChildFrame* addWindow(const std::shared_ptr<SharedDrawing>& drawing);
    // Opens a drawing file in a new window; false (the user told) when it cannot.
    bool openFile(const std::string& path);
    CChildFrame* activeChild() const;
    // The drawing view of the active window.
    PlandraxViewWidget* activeView() const;

    // Records what the user does in the active drawing into the script at `path`, until
    // stopRecording() writes it; false without an active drawing or while recording.
    bool startRecording(const std::string& path);
    void stopRecording();

private:
    void installQtTranslations();
    bool saveAndNote(CPlandraxDoc& doc, bool chooseName);
    void noteRecentFile(const std::string& path);
    void showRecentFiles();
    void openRecentFile(size_t index);
    bool openStartupDrawings(const QStringList& files);
    void registerCommands();
    void registerDrawingCommands();
    void registerViewCommands();
    void registerRecordingCommands();
    bool closeAllDrawings();
    void registerHelpCommands();
    void wireFrameToViews();
    void toggleGuideWindow();
    void printerSetup();
    std::string activePath() const;
    bool hasActiveDrawing() const;

    QtHost& host_;
    ProgramState program_;
    CommandRouter router_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<WindowRecorder> recorder_;
    Flot* flot_ = nullptr;
    QPointer<HelpWindow> helpWindow_;
    RecentFiles recentFiles_;
    std::unique_ptr<QTranslator> translator_;
    // The views by the id their timers carry.
    std::map<int, QPointer<PlandraxViewWidget>> views_;
    int nextViewId_ = 1;
};

} // namespace plandrax
