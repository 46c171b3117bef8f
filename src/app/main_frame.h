// The main window: menu bar, toolbar with the six attribute boxes, status bar, and the
// multiple-document area that holds the drawing windows.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QList>
#include <QMainWindow>

class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace plandrax {

class CommandActions;
class DrawingWindows;
class CommandRouter;
struct MenuEntry;
struct ProgramState;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame(CommandRouter& router, ProgramState& program, QWidget* parent = nullptr);
    ~CMainFrame() override;

    QMdiArea* mdiArea() const { return mdiArea_; }
    DrawingWindows& windows() const { return *windows_; }
    // Shows a drawing window in the document area; the caption follows its title.
    void addDrawingWindow(QMdiSubWindow* child);
    // The recent-file list in the file menu, in place of its greyed item while empty.
    void setRecentFiles(const std::vector<std::string>& labels);
    // Called with the index of the recent file chosen.
    void setRecentFileHandler(std::function<void(size_t)> handler) {
        recentFileHandler_ = std::move(handler);
    }
    QList<QAction*> recentFileActions() const { return recentFileActions_; }
    // The menu that holds a command's item.
    QMenu* menuHolding(int command) const;
    CommandActions& actions() const { return *actions_; }
    QToolBar* toolBar() const { return toolBar_; }
    QComboBox* attributeBox(int command) const;
    QLabel* countPane() const { return countPane_; }
    QLabel* zoomPane() const { return zoomPane_; }

    // The counts of the active view (`paintedCount` is taken and reset by the refresh).
    void setCountSource(std::function<int&()> paintedCount, std::function<int()> selectedCount);

    // Shows what the rest of the program left pending: counts, magnification, box values.
    void refreshStatus();

    // Called with the chosen item's text when the user closes a box's list.
    void setBoxHandler(std::function<void(int box, const std::string& text)> handler) {
        boxHandler_ = std::move(handler);
    }
    // Called with the paths of files dropped on the window.
    void setDropHandler(std::function<void(const std::vector<std::string>&)> handler) {
        dropHandler_ = std::move(handler);
    }
    // Called when the main window closes; false keeps it open.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }
    // Called every 100 ms (the guide text hand-over).
    void setTickHandler(std::function<void()> handler) { tickHandler_ = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void buildMenus();
    void fillMenu(QMenu* menu, const MenuEntry& entry);
    void buildToolBar();
    QComboBox* makeAttributeBox(int command, int width);
    void buildStatusBar();
    // "Plandrax - [name]" of the active drawing, or "Plandrax" alone.
    void updateCaption();
    // Runs the command of an accelerator key; false for a key without one.
    bool runAccelerator(QKeyEvent& event);

    CommandRouter& router_;
    ProgramState& program_;
    CommandActions* actions_;
    QMdiArea* mdiArea_;
    DrawingWindows* windows_ = nullptr;
    std::map<int, QMenu*> commandMenus_;
    QList<QAction*> recentFileActions_;
    std::function<void(size_t)> recentFileHandler_;
    QToolBar* toolBar_ = nullptr;
    QLabel* countPane_ = nullptr;
    QLabel* zoomPane_ = nullptr;
    std::map<int, QComboBox*> boxes_;
    std::function<int&()> paintedCount_;
    std::function<int()> selectedCount_;
    std::function<void(int, const std::string&)> boxHandler_;
    std::function<void(const std::vector<std::string>&)> dropHandler_;
    std::function<void()> tickHandler_;
    std::function<bool()> closeHandler_;
    int guideTimer_ = 0;
};

} // namespace plandrax
