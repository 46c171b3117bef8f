// The main window.
#include "app/main_frame.h"

#include "app/command_actions.h"
#include "app/drawing_windows.h"
#include "app/qt_text.h"
#include "model/program_state.h"
#include "res/accelerators.h"
#include "res/command_table.h"
#include "res/main_menu.h"
#include "res/toolbar.h"
#include "shell/command_router.h"
#include "shell/frame_status.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

// Builds the main window around the document area and connects its menus, toolbar, attribute boxes
// and status bar to the command router. Menu entries and toolbar buttons share the actions of one
// CommandActions object, while runAccelerator takes key presses straight to the same router. A
// timer regularly copies the program state into the status panes and boxes, refreshes the actions
// and then calls the tick handler. Closing, dropped files, recent files and box choices are passed
// to handlers, each of which may be unset.
static void initPlandraxResources() {
    // The macro declares a function that lives at global scope, so it has to be expanded outside
    // the namespace.
    Q_INIT_RESOURCE(plandrax);
}

namespace plandrax {
namespace {

QLabel* pane(const QString& initial, QWidget* parent) {
    auto* label = new QLabel(initial, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

} // namespace

CMainFrame::CMainFrame(CommandRouter& router, ProgramState& program, QWidget* parent)
    : QMainWindow(parent), router_(router), program_(program), mdiArea_(new QMdiArea(this)) {
    initPlandraxResources();
    // Made before the menus and the toolbar, which both look their actions up here.
    actions_ = new CommandActions(router_, this);
    setWindowTitle(QStringLiteral("Plandrax"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/plandrax.svg")));
    setCentralWidget(mdiArea_);
    setAcceptDrops(true);
    // The caption names the active drawing.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::updateCaption);
    buildMenus();
    // Has to follow buildMenus, which records the menu of each command; before that menuHolding
    // returns nullptr and the windows would not be listed.
    windows_ = new DrawingWindows(mdiArea_, menuHolding(CmdCascade), this);
    buildToolBar();
    buildStatusBar();
    setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);
    resize(1024, 768);
    program_.Settings[SetFrameClosing] = 0;
    program_.Settings[SetPendingMagnification] = -1; // nothing to show until a view reports
    // Fires ten times a second; timerEvent recognises it by this id.
    guideTimer_ = startTimer(100);
}

CMainFrame::~CMainFrame() {
    // The document area and its windows go after this object: they must not call it back.
    mdiArea_->disconnect(this);
    for (QMdiSubWindow* child : mdiArea_->subWindowList()) {
        child->disconnect(this);
    }
}

void CMainFrame::buildMenus() {
    for (const MenuEntry& top : mainMenu()) {
        fillMenu(menuBar()->addMenu(qtText(top.title)), top);
    }
}

void CMainFrame::fillMenu(QMenu* menu, const MenuEntry& entry) {
    for (const MenuEntry& e : entry.items) {
        switch (e.kind) {
        case MenuEntry::Kind::Command:
            // A command that stands in several menus is recorded under the last one filled.
            commandMenus_[e.command] = menu;
            menu->addAction(actions_->action(e.command));
            addAction(actions_->action(e.command)); // keys work while the menu bar is hidden
            break;
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Submenu:
            fillMenu(menu->addMenu(qtText(e.title)), e);
            break;
        }
    }
    // The recursion brings each submenu here as well, so the states are refreshed just before any
    // of these menus opens.
    connect(menu, &QMenu::aboutToShow, actions_, &CommandActions::refreshEnabled);
}

void CMainFrame::buildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Plandrax"));
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    toolBar_->setIconSize(QSize(16, 15));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    for (const ToolbarButton& button : toolbarButtons()) {
        // Command 0 stands for a separator, a positive box width for an attribute box, and the
        // rest are plain buttons.
        if (button.command == 0) {
            toolBar_->addSeparator();
        } else if (button.boxWidth > 0) {
            toolBar_->addWidget(makeAttributeBox(button.command, button.boxWidth));
        } else {
            toolBar_->addAction(actions_->action(button.command));
        }
    }
    QAction* toggle = actions_->action(CmdToolBar);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    // The check mark follows the toolbar itself, so it stays right when the bar is hidden by other
    // means than this command.
    connect(toolBar_, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
    router_.setHandler(CmdToolBar, [this] { toolBar_->setVisible(!toolBar_->isVisible()); });
}

QComboBox* CMainFrame::makeAttributeBox(int command, int width) {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("box%1").arg(command));
    box->setFixedWidth(width);
    QFont font(QStringLiteral("ＭＳ　ゴシック"));
    font.setPixelSize(AttributeBoxFontPixels);
    box->setFont(font);
    // The command must have an attribute box in the table, since the lookup is dereferenced
    // directly.
    for (const BoxItem& item : findAttributeBox(command)->items) {
        box->addItem(qtText(item.text));
    }
    box->setCurrentIndex(-1); // empty until a drawing reports its attributes
    box->installEventFilter(this);
    // Counts each row as 6 pixels taller than the font, and keeps at least one row when the drop
    // height is smaller than that.
    box->setMaxVisibleItems(std::max(1, AttributeBoxDropHeight / (AttributeBoxFontPixels + 6)));
    // activated comes only from a choice by the user, so the selections refreshStatus makes in
    // code are not sent back to the drawing as changes.
    connect(box, &QComboBox::activated, this, [this, command, box](int index) {
        if (boxHandler_) {
            boxHandler_(command, box->itemText(index).toStdString());
        }
    });
    boxes_[command] = box;
    return box;
}

void CMainFrame::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->addWidget(new QLabel(QString::fromUtf8(IdlePrompt), bar), 1);
    countPane_ = pane(QString::fromUtf8(StatusPanePlaceholder), bar);
    zoomPane_ = pane(QString::fromUtf8(StatusPanePlaceholder), bar);
    bar->addPermanentWidget(countPane_);
    bar->addPermanentWidget(zoomPane_);
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        QLabel* label = pane(QString::fromLatin1(indicator), bar);
        label->setEnabled(false); // the lock states are not readable on every desktop
        bar->addPermanentWidget(label);
    }
    QAction* toggle = actions_->action(CmdStatusBar);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    router_.setHandler(CmdStatusBar, [this, toggle] {
        statusBar()->setVisible(!statusBar()->isVisible());
        // QStatusBar has no signal for its visibility, so the check mark is read back from the bar
        // after each change.
        toggle->setChecked(statusBar()->isVisible());
    });
}

QMenu* CMainFrame::menuHolding(int command) const {
    auto it = commandMenus_.find(command);
    return it == commandMenus_.end() ? nullptr : it->second;
}

void CMainFrame::setRecentFiles(const std::vector<std::string>& labels) {
    QAction* placeholder = actions_->action(CmdRecentFile);
    // Needs buildMenus to have recorded the menu that holds the placeholder.
    QMenu* menu = menuHolding(CmdRecentFile);
    for (QAction* old : recentFileActions_) {
        menu->removeAction(old);
        old->deleteLater(); // it may be the entry being chosen
    }
    recentFileActions_.clear();
    for (size_t i = 0; i < labels.size(); ++i) {
        auto* entry = new QAction(QString::fromStdString(labels[i]), this);
        // The position is captured by value, so the second label reports 1 to the handler whatever
        // the loop does later.
        connect(entry, &QAction::triggered, this, [this, i] {
            if (recentFileHandler_) {
                recentFileHandler_(i);
            }
        });
        // Inserting each entry before the placeholder keeps the labels in order and at the
        // placeholder's place in the menu.
        menu->insertAction(placeholder, entry);
        recentFileActions_ << entry;
    }
    // The placeholder shows only while there are no recent files.
    placeholder->setVisible(labels.empty());
}

void CMainFrame::addDrawingWindow(QMdiSubWindow* child) {
    windows_->add(child);
    // A title can change while the same window stays active, as when its close box blanks it, and
    // subWindowActivated would not report that.
    connect(child, &QWidget::windowTitleChanged, this, [this] { updateCaption(); });
}

void CMainFrame::updateCaption() {
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    // No active window and an active window with an empty title both lead to the plain program
    // name.
    const QString name = active ? active->windowTitle() : QString();
    setWindowTitle(name.isEmpty() ? QStringLiteral("Plandrax")
                                  : QStringLiteral("Plandrax - [%1]").arg(name));
}

QComboBox* CMainFrame::attributeBox(int command) const {
    auto it = boxes_.find(command);
    return it == boxes_.end() ? nullptr : it->second;
}

void CMainFrame::setCountSource(std::function<int&()> paintedCount,
                                std::function<int()> selectedCount) {
    paintedCount_ = std::move(paintedCount);
    selectedCount_ = std::move(selectedCount);
}

void CMainFrame::refreshStatus() {
    int none = -1;
    // Refers to the source's own int rather than a copy; without a source, the local -1 takes its
    // place.
    int& painted = paintedCount_ ? paintedCount_() : none;
    const FrameStatusUpdate update =
        takeFrameStatus(program_, painted, selectedCount_ ? selectedCount_() : 0);
    // A text without a value leaves its pane as it was.
    if (update.countText) {
        countPane_->setText(QString::fromStdString(*update.countText));
    }
    if (update.zoomText) {
        zoomPane_->setText(QString::fromStdString(*update.zoomText));
    }
    for (const BoxSelection& selection : update.boxes) {
        QComboBox* box = attributeBox(selection.box);
        // findText gives -1 for a text that is not among the items, and that index empties the
        // box.
        box->setCurrentIndex(box->findText(QString::fromStdString(selection.text)));
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Set before the handler runs, so that code called from it can see the window is closing; a
    // refusal clears it again. Without a handler the window closes at once.
    program_.Settings[SetFrameClosing] = 1;
    if (closeHandler_ && !closeHandler_()) {
        program_.Settings[SetFrameClosing] = 0;
        event->ignore();
        return;
    }
    event->accept();
}

// A key that no shortcut took (Qt on X11 never matches Ctrl with the keypad's plus and minus)
// reaches the window here and runs its command all the same.
void CMainFrame::keyPressEvent(QKeyEvent* event) {
    if (!runAccelerator(*event)) {
        QMainWindow::keyPressEvent(event);
    }
}

// The attribute boxes search their items by the typed text, Ctrl held or not: their keys
// with Ctrl are the window's.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from the box. A Ctrl key that is no accelerator goes on to
        // the box as usual.
        if (key->modifiers().testFlag(Qt::ControlModifier) && runAccelerator(*key)) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::runAccelerator(QKeyEvent& event) {
    QKeyCombination key = event.keyCombination();
    // Plus and the other symbols come with Shift on most layouts; the table names them without.
    if (key.key() >= Qt::Key_Exclam && key.key() <= Qt::Key_AsciiTilde &&
        !(key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) &&
        !(key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)) {
        // Shift is dropped for symbols only: Ctrl+Shift+Plus is looked up as Ctrl+Plus, while
        // Ctrl+Shift+S stays distinct from Ctrl+S.
        key = QKeyCombination(key.keyboardModifiers() & ~Qt::ShiftModifier, key.key());
    }
    // The same portable form in which CommandActions reads the accelerator table.
    const QString keys = QKeySequence(key).toString(QKeySequence::PortableText);
    const auto command = acceleratorCommand(keys.toStdString());
    if (!command) {
        return false;
    }
    event.accept();
    router_.execute(*command);
    return true;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any URL is welcome while dragging; dropEvent picks out the local files.
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            paths.push_back(url.toLocalFile().toStdString());
        }
    }
    event->acceptProposedAction();
    // The list may be empty here, when none of the dropped URLs was a local file.
    if (dropHandler_) {
        dropHandler_(paths);
    }
}

void CMainFrame::timerEvent(QTimerEvent* event) {
    // Timers started by the base class must still reach it.
    if (event->timerId() != guideTimer_) {
        QMainWindow::timerEvent(event);
        return;
    }
    refreshStatus();
    actions_->refreshEnabled(); // the toolbar's buttons follow the drawing's state
    // Runs last, after the panes and actions have been refreshed from the current state.
    if (tickHandler_) {
        tickHandler_();
    }
}

} // namespace plandrax
