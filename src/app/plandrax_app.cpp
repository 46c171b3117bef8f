// The application object.
#include "app/plandrax_app.h"

#include "app/about_dialog.h"
#include "app/child_frame.h"
#include "app/command_actions.h"
#include "app/drawing_windows.h"
#include "app/help_window.h"
#include "app/main_frame.h"
#include "app/print_commands.h"
#include "app/window_recorder.h"
#include "display/qt/text_font_resolver.h"
#include "files/qt/parts_browser_dialog.h"
#include "interaction/guide_window.h"
#include "interaction/placing.h"
#include "interaction/qt/flot.h"
#include "interaction/qt/move_dialog.h"
#include "interaction/qt/ninput_dialog.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "interaction/qt/pnksel_dialog.h"
#include "model/settings.h"
#include "platform/qt/qt_host.h"
#include "platform/user_folders.h"
#include "res/command_table.h"
#include "res/toolbar.h"
#include "shell/attribute_handlers.h"
#include "shell/backup_recovery.h"
#include "shell/drawing_commands.h"
#include "shell/dropped_file.h"
#include "shell/dxf_export.h"
#include "shell/folder_paths.h"
#include "shell/help_documents.h"
#include "shell/leftovers.h"
#include "shell/parts_command.h"
#include "shell/window_commands.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>

namespace plandrax {
namespace {

// Tells the user that paper size and direction are set with the 紙 button and that only the printer
// and its own settings are chosen here. printerSetup() decodes it with fromUtf8(), so the literal
// must stay UTF-8.
constexpr const char* PrinterSetupMessage = "用紙サイズと向きは［紙］ボタンで設定ください。\n\nここ"
                                            "では、プリンターの選択とその設定のみです。";

} // namespace

// The router gets a callback instead of a path, so each call finds the drawing active at that
// moment. It may be called before initInstance() has made the frame: activeChild() then gives null
// and activePath() an empty string.
CPlandraxApp::CPlandraxApp(QtHost& host)
    : host_(host), router_(host, [this] { return activePath(); }) {}

CPlandraxApp::~CPlandraxApp() {
    // Empty when initInstance() was never run.
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    // The host may outlive the application.
    host_.setTimerHandler(nullptr);
    // Both handlers capture `this`. The members go after this body, views_ before frame_, so a
    // timer firing while the frame is torn down would otherwise look up its view in a map already
    // destroyed.
    host_.setStatusHandler(nullptr);
}

// The order matters: settings and folders come before the frame, the frame before its handlers and
// commands, and all of these before the first drawing opens. When it returns false, main() ends
// the program without calling exitInstance(), so the folder paths are not written back.
bool CPlandraxApp::initInstance(const QStringList& args) {
    installQtTranslations();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plandrax.svg")));
    readFolderPaths(program_, host_, desktopFolder(), homeFolder());
    // Defaults go in before the settings file is read, so that they do not overwrite what the file
    // sets.
    setDefaults(program_);
    // A value here is the message to show; start-up goes on after it.
    if (const auto refused = readSettingsFile(program_, "Plandrax.ini")) {
        host_.tell(*refused, MessageIcon::Warning);
    }
    removeLeftovers(program_.savePath);
    recoverBackups(host_, program_, program_.savePath);
    // The drawings' face "ＭＳ ゴシック" does not exist here; a Japanese face of the same
    // design stands in.
    installFaceSubstitutions();
    frame_ = std::make_unique<CMainFrame>(router_, program_);
    host_.setParent(frame_.get());
    // Set after the settings file is read and before the first new drawing is made, so the counter
    // starts at 1 in every run.
    program_.Settings[SetUntitledCounter] = 1;
    frame_->setBoxHandler(
        [this](int box, const std::string& text) { onAttributeBoxClosed(box, text); });
    frame_->setDropHandler(
        [this](const std::vector<std::string>& paths) { onFilesDropped(paths); });
    frame_->setCloseHandler([this] { return closeAllDrawings(); });
    wireFrameToViews();
    registerCommands();
    // Must come before the drawings open: addDrawing() notes each path and writes the whole list
    // back, so a list not yet read would be replaced by the new entries alone.
    recentFiles_.read(host_);
    frame_->setRecentFiles(recentFiles_.menuLabels());
    frame_->setRecentFileHandler([this](size_t index) { openRecentFile(index); });
    // Without a window manager a maximise request does nothing; start at the screen's size.
    // Laid out before the drawings open, their windows take the document area's real size.
    frame_->setGeometry(frame_->screen()->availableGeometry());
    frame_->layout()->activate();
    if (!openStartupDrawings(args)) {
        return false;
    }
    frame_->showMaximized();
    // A command chosen in the guide window runs from the event loop, after the guide window's own
    // call has returned. With the frame as context, a pending command is dropped if the frame is
    // destroyed first.
    flot_ = new Flot(host_, program_, frame_.get(), [this](int command) {
        QTimer::singleShot(0, frame_.get(), [this, command] { router_.execute(command); });
    });
    QAction* toggle = frame_->actions().action(CmdHelpWindow);
    toggle->setCheckable(true);
    // The check mark follows the window itself, however it was shown or hidden. Connected before
    // showAtStart() so that the first showing is seen too.
    QObject::connect(flot_, &Flot::visibilityChanged, toggle, &QAction::setChecked);
    flot_->showAtStart();
    return true;
}

// The drawings named on the command line, each in its window, before the main window shows;
// a new drawing when none of them opened. Parts files named there are placed in the last one.
bool CPlandraxApp::openStartupDrawings(const QStringList& files) {
    CChildFrame* last = nullptr;
    std::vector<std::string> parts;
    for (const QString& file : files) {
        const std::string path = file.toStdString();
        // Files are classified one at a time, so a mixed list is sorted out file by file. With
        // drawing A, parts file P and drawing B, both drawings open and P goes into B; with P
        // alone, a new drawing is made to take it.
        if (classifyDrop({path}).action == DropAction::PlacePart) {
            // Kept until the loop ends, because only then is the last drawing known.
            parts.push_back(path);
        } else if (auto doc = openStartupDrawing(host_, program_, path)) {
            if (CChildFrame* child = addDrawing(std::move(doc))) {
                last = child;
            }
        }
    }
    if (!last) {
        last = addDrawing(newDrawing(host_, program_));
    }
    if (!last) {
        return false;
    }
    if (auto* view = qobject_cast<PlandraxViewWidget*>(last->widget())) {
        placePartsAfterStartFit(view->view(), std::move(parts));
    }
    return true;
}

// Qt's own texts (standard buttons, file and print dialogs) in Japanese like the rest.
void CPlandraxApp::installQtTranslations() {
    // Held as a member because Qt does not take ownership of an installed translator. When the
    // Japanese texts cannot be loaded nothing is installed, and Qt keeps its built-in ones.
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator_.get());
    }
}

HelpWindow* CPlandraxApp::helpWindow() const {
    return helpWindow_;
}

void CPlandraxApp::exitInstance() {
    writeFolderPaths(program_, host_);
}

// Needs frame_, and runs once per start-up. The handlers look up the active window when they run,
// not now, so they stay right as windows open, close and change places.
void CPlandraxApp::registerCommands() {
    // Refers to the object the frame hands out, not to a local copy, so the lambdas that capture
    // it by reference remain valid after this function returns.
    DrawingWindows& windows = frame_->windows();
    router_.setHandler(CmdAbout, [this] { CAboutDlg(frame_.get()).exec(); });
    router_.setHandler(CmdPrinterSetup, [this] { printerSetup(); });
    router_.setHandler(CmdHelpWindow, [this] { toggleGuideWindow(); });
    router_.setHandler(CmdExit, [this] { frame_->close(); });
    // The new window shares the drawing of the active one; no second document is made.
    router_.setHandler(CmdNewWindow, [this] {
        if (CChildFrame* child = activeChild()) {
            addWindow(child->drawing());
        }
    });
    router_.setHandler(CmdCascade, [&windows] { windows.cascade(); });
    router_.setHandler(CmdTileVertical, [&windows] { windows.tile(TileDirection::SideBySide); });
    router_.setHandler(CmdTileHorizontal, [&windows] { windows.tile(TileDirection::Stacked); });
    router_.setHandler(CmdArrangeIcons, [&windows] { windows.arrangeIcons(); });
    router_.setHandler(CmdRepeat, [] {});
    registerHelpCommands();
    // The window's own save, close and export handlers, which keep the recent-file list, take
    // the place of the shared ones.
    registerWindowCommands(router_, [this]() -> DrawingWindow* { return activeChild(); });
    registerDrawingCommands();
    registerViewCommands();
    registerRecordingCommands();
    registerAttributeHandlers(router_, [this]() -> CPlandraxDoc* {
        CChildFrame* child = activeChild();
        return child ? &child->document() : nullptr;
    });
    host_.registerDialog("Ninput", runNinputDialog);
    host_.registerDialog("move", runMoveDialog);
    registerPrintCommands(router_, host_, frame_.get(), [this] { return activeView(); });
    host_.registerDialog("pnksel", runPnkselDialog);
    host_.registerDialog("bhin", runPartsBrowserDialog);
    // Comes last, when the handlers above are in place.
    frame_->actions().refreshEnabled();
}

// "操作の記録開始" asks for the script's file and records the active drawing; "操作の記録終了"
// writes the script.
void CPlandraxApp::registerRecordingCommands() {
    router_.setHandler(CmdRecordStart, [this] {
        CChildFrame* child = activeChild();
        // Checked before the file dialog, so the user is not asked for a name that could not be
        // used. startRecording() checks again because it can also be called directly.
        if (!child || recorder_) {
            return;
        }
        FileDialogOptions options;
        options.filter = "Script files (*.script)|*.script|All files (*.*)|*.*|";
        options.folder = program_.savePath;
        options.defaultExtension = "script";
        if (const auto path = host_.chooseSaveFile(options)) {
            startRecording(*path);
        }
    });
    router_.setHandler(CmdRecordStop, [this] { stopRecording(); });
}

// recorder_ doubles as the recording flag: while it is set, a second recording is refused.
bool CPlandraxApp::startRecording(const std::string& path) {
    PlandraxViewWidget* view = activeView();
    if (!view || recorder_) {
        return false;
    }
    recorder_ = std::make_unique<WindowRecorder>(*view, flot_, host_, router_, path);
    return true;
}

void CPlandraxApp::stopRecording() {
    if (!recorder_) {
        return;
    }
    // The result is taken before the recorder is destroyed, and the recorder is gone before the
    // user is told, so the message already finds the program not recording.
    const auto failure = recorder_->finish();
    recorder_.reset();
    if (failure) {
        host_.tell(*failure, MessageIcon::Stop);
    }
}

// The placing commands: a text's entry box is a widget over the view.
void CPlandraxApp::registerViewCommands() {
    for (int command : PlacingCommands) {
        router_.setHandler(command, [this, command] {
            if (PlandraxViewWidget* view = activeView()) {
                view->placeCommand(command);
            }
        });
    }
}

// The views' timers, the counts and magnification of the status bar and the guide text
// hand-over to the guide window.
void CPlandraxApp::wireFrameToViews() {
    host_.setStatusHandler([this](const std::string& text) {
        frame_->statusBar()->showMessage(QString::fromStdString(text));
    });
    // An id that is unknown, or whose view has been deleted, is ignored: the QPointer turns null
    // by itself, while its map entry stays until the next addWindow().
    host_.setTimerHandler([this](int viewId, int timerId) {
        auto it = views_.find(viewId);
        if (it != views_.end() && it->second) {
            it->second->onTimer(timerId);
        }
    });
    // The `int&` return type is needed: without it the lambda would return a copy, and the refresh
    // could not reset the program's own count.
    frame_->setCountSource([this]() -> int& { return program_.paintedCount; },
                           [this] { return program_.selectedCount; });
    frame_->setTickHandler([this] {
        CChildFrame* child = activeChild();
        handOverGuideText(program_, child ? &child->document() : nullptr);
    });
}

void CPlandraxApp::registerDrawingCommands() {
    router_.setHandler(CmdNew, [this] { addDrawing(newDrawing(host_, program_)); });
    router_.setHandler(CmdOpen, [this] {
        if (const auto path = chooseDrawingToOpen(host_, program_.savePath)) {
            openFile(*path);
        }
    });
    router_.setHandler(CmdClose, [this] {
        if (CChildFrame* child = activeChild()) {
            child->closeDrawing();
        }
    });
    router_.setHandler(CmdDxfExport, [this] {
        if (CChildFrame* child = activeChild()) {
            exportDxfCommand(child->document(), program_.savePath);
        }
    });
    // One handler body serves both commands: CmdSave passes false and CmdSaveAs true for
    // `chooseName`. The caption is renewed whether or not the save succeeded.
    for (const auto& [command, chooseName] : {std::pair{CmdSave, false}, {CmdSaveAs, true}}) {
        router_.setHandler(command, [this, chooseName] {
            if (CChildFrame* child = activeChild()) {
                saveAndNote(child->document(), chooseName);
                child->updateCaption();
            }
        });
    }
}

// `doc` must not be null, as its path is read here. The document moves into a SharedDrawing, which
// lets addWindow() open further windows on it.
CChildFrame* CPlandraxApp::addDrawing(std::unique_ptr<CPlandraxDoc> doc) {
    auto drawing = std::make_shared<SharedDrawing>();
    drawing->doc = std::move(doc);
    noteRecentFile(drawing->doc->file.path);
    return addWindow(drawing);
}

CChildFrame* CPlandraxApp::addWindow(const std::shared_ptr<SharedDrawing>& drawing) {
    // Clears the entries of views deleted since the last window was opened; nothing else removes
    // them.
    std::erase_if(views_, [](const auto& entry) { return entry.second.isNull(); });
    // Ids only count up and are not given out again, so a late timer of a closed view cannot reach
    // a newer one.
    const int viewId = nextViewId_++;
    auto* view = new PlandraxViewWidget(*drawing->doc, host_, viewId);
    views_[viewId] = view;
    auto* child = new CChildFrame(drawing, view);
    // Saving from the child window takes the same path as CmdSave, so it reaches the recent-file
    // list as well.
    child->setSaveHandler([this](CPlandraxDoc& d) { return saveAndNote(d, false); });
    QObject::connect(view, &PlandraxViewWidget::messageText, frame_.get(),
                     [this](const QString& text) { frame_->statusBar()->showMessage(text); });
    view->setCommandAvailable([this](int command) { return router_.hasHandler(command); });
    QObject::connect(view, &PlandraxViewWidget::commandChosen, frame_.get(), [this](int command) {
        // The recorder is told before the command runs, while the choice is still ahead of its
        // effects.
        if (recorder_) {
            recorder_->chooseNext();
        }
        router_.execute(command);
    });
    // The view only asks; the child decides. When closing is refused, the view is told so that it
    // can carry on.
    QObject::connect(view, &PlandraxViewWidget::closeRequested, child, [child, view] {
        if (!child->closeDrawing()) {
            view->closeDeclined();
        }
    });

    frame_->addDrawingWindow(child);
    view->setFocus();
    return child;
}

// A null document means the opening failed; no window is made and the recent-file list is not
// touched here. openRecentFile() relies on the false to drop the entry.
bool CPlandraxApp::openFile(const std::string& path) {
    std::unique_ptr<CPlandraxDoc> doc = openDrawing(host_, program_, path);
    if (!doc) {
        return false;
    }
    addDrawing(std::move(doc));
    return true;
}

bool CPlandraxApp::saveAndNote(CPlandraxDoc& doc, bool chooseName) {
    const bool saved = saveDrawing(doc, chooseName);
    if (saved) {
        // The path is read after the save, so the list gets the one the document has by then. A
        // save that failed or was cancelled leaves the list alone.
        noteRecentFile(doc.file.path);
    }
    return saved;
}

// An opened or saved drawing goes to the front of the recent-file list.
void CPlandraxApp::noteRecentFile(const std::string& path) {
    // A new drawing has no path until it is saved, and must not add an empty entry.
    if (!path.empty()) {
        recentFiles_.add(path);
        showRecentFiles();
    }
}

// Stores the list and rebuilds the menu together, so that the two agree after each change.
void CPlandraxApp::showRecentFiles() {
    recentFiles_.write(host_);
    frame_->setRecentFiles(recentFiles_.menuLabels());
}

// A drawing of the list that cannot be opened any more leaves it.
void CPlandraxApp::openRecentFile(size_t index) {
    if (index >= recentFiles_.paths().size()) {
        return;
    }
    // A copy, not a reference: opening the file reorders the list through noteRecentFile(), and
    // remove() changes the list while it still needs the path.
    const std::string path = recentFiles_.paths()[index];
    if (!openFile(path)) {
        recentFiles_.remove(path);
        showRecentFiles();
    }
}

PlandraxViewWidget* CPlandraxApp::activeView() const {
    CChildFrame* child = activeChild();
    return child ? qobject_cast<PlandraxViewWidget*>(child->widget()) : nullptr;
}

CChildFrame* CPlandraxApp::activeChild() const {
    // currentSubWindow() still answers while another application has the focus, when
    // activeSubWindow() would give null; files dropped from a file manager need that. The frame is
    // tested because the router's callback exists before it.
    return frame_ ? qobject_cast<CChildFrame*>(frame_->mdiArea()->currentSubWindow()) : nullptr;
}

// Every modified drawing is asked about first; only when none was cancelled do they all close.
bool CPlandraxApp::closeAllDrawings() {
    // Windows and documents are gathered separately: a drawing A in two windows and B in one give
    // three children but two documents. Gathering first also means that closing does not disturb
    // the list being walked.
    std::vector<CChildFrame*> children;
    std::vector<CPlandraxDoc*> docs;
    for (QMdiSubWindow* window : frame_->mdiArea()->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(window)) {
            children.push_back(child);
            if (std::find(docs.begin(), docs.end(), &child->document()) == docs.end()) {
                docs.push_back(&child->document()); // asked about once, however many windows
            }
        }
    }
    if (!settleModifiedDrawings(host_, docs)) {
        return false;
    }
    for (CChildFrame* child : children) {
        // The questions were settled above, so these windows close without asking again.
        child->closeQuietly();
    }
    return true;
}

void CPlandraxApp::registerHelpCommands() {
    for (int command : helpCommands()) {
        router_.setHandler(command, [this, command] {
            // A page comes back only when it is to be shown in the program's own window; otherwise
            // there is nothing left to do here.
            if (const auto page = openHelpDocument(host_, command, helpFolders())) {
                // Made on first use and then reused. The frame owns it, and the QPointer turns
                // null should it be deleted, so a new one is made next time.
                if (!helpWindow_) {
                    helpWindow_ = new HelpWindow(frame_.get());
                }
                helpWindow_->showPage(*page);
            }
        });
    }
}

std::vector<std::string> CPlandraxApp::helpFolders() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    // With the program in /opt/p/bin, the folders after the working directory are
    // /opt/p/share/plandrax/help and /opt/p/bin/help. The working directory is read at each call,
    // so a change of it is followed.
    return {QDir::currentPath().toStdString(),
            QDir::cleanPath(exeDir + "/../share/plandrax/help").toStdString(),
            QDir::cleanPath(exeDir + "/help").toStdString()};
}

// flot_ is set near the end of initInstance(), so this must not run earlier. The menu's check mark
// needs no care here, as it follows visibilityChanged.
void CPlandraxApp::toggleGuideWindow() {
    if (flot_->isVisible()) {
        flot_->hide();
    } else {
        flot_->showAtStart();
    }
}

void CPlandraxApp::printerSetup() {
    QMessageBox::information(frame_.get(), QApplication::applicationName(),
                             QString::fromUtf8(PrinterSetupMessage),
                             QMessageBox::Ok | QMessageBox::Cancel);
    QPrinter printer;
    QPrintDialog dialog(&printer, frame_.get());
    dialog.exec();
}

void CPlandraxApp::onAttributeBoxClosed(int box, const std::string& text) {
    const AttributeBox* attributes = findAttributeBox(box);
    const BoxItem* item = attributes ? boxItemForText(*attributes, text) : nullptr;
    // An unknown box, a text matching none of its items, or no open drawing leaves everything as
    // it was.
    if (!item || !hasActiveDrawing()) {
        return;
    }
    // An item whose command is 0 has none of its own and goes to CmdProperties, by dispatch()
    // instead of execute().
    if (item->command != 0) {
        router_.execute(item->command);
    } else {
        router_.dispatch(CmdProperties);
    }
    // Gives the keyboard back to the drawing after the box had it. The active window is looked up
    // anew because the command may have changed it.
    if (CChildFrame* child = activeChild()) {
        child->widget()->setFocus();
    }
}

void CPlandraxApp::onFilesDropped(const std::vector<std::string>& paths) {
    // One decision covers the whole list, unlike at start-up, where each file is classified by
    // itself.
    const DropDecision drop = classifyDrop(paths);
    switch (drop.action) {
    case DropAction::None:
        break;
    case DropAction::OpenDrawing:
        openFile(drop.path);
        break;
    case DropAction::PlacePart: {
        CChildFrame* child = activeChild();
        // A parts file needs a drawing to go into, so with no window open a new one is made first.
        if (!child) {
            child = addDrawing(newDrawing(host_, program_));
        }
        if (child) {
            placePartFile(child->document(), drop.path);
        }
        break;
    }
    case DropAction::Refuse:
        host_.tell(unsuitableFileMessage(drop.path));
        break;
    }
}

std::string CPlandraxApp::activePath() const {
    CChildFrame* child = activeChild();
    return child ? child->document().file.path : std::string();
}

bool CPlandraxApp::hasActiveDrawing() const {
    return activeChild() != nullptr;
}

} // namespace plandrax
