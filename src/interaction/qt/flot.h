// The floating guide window: the active drawing's guide text, the release button of the
// reference-line edit mode, and the Shift and Ctrl key locks.
#pragma once

#include "interaction/guide_window.h"

#include <functional>

#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;

namespace plandrax {

class QtHost;
struct ProgramState;

// "Flot": the floating guide window.
class Flot : public QWidget {
    Q_OBJECT

public:
    // `mainWindow` gets the keyboard focus back; `postCommand` sends a command to it. The
    // window shows the guide copies of `program`.
    Flot(QtHost& host, const ProgramState& program, QWidget* mainWindow,
         std::function<void(int)> postCommand);
    ~Flot() override;

    // Shows the window at its start place (20, 120) with its size 200 x 130.
    void showAtStart();

    QLabel* guideLabel() const { return guide_; }
    QLabel* modeLabel() const { return mode_; }
    QPushButton* releaseButton() const { return release_; }
    QPushButton* shiftLock() const { return shift_; }
    QPushButton* ctrlLock() const { return ctrl_; }

    // Takes the main frame's copies (every 300 ms while shown).
    void refresh();

    // Hides the window and returns the focus to the main window (its "閉じる").
    void closeToMainWindow();

signals:
    void visibilityChanged(bool visible);
    // The lock of Shift (VkShift) or Ctrl (VkControl) went on or off.
    void keyLockToggled(int virtualKey, bool locked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QPushButton* makeLock(const QString& key, int virtualKey);
    void updateLocks();

    QtHost& host_;
    const ProgramState& program_;
    QWidget* mainWindow_;
    std::function<void(int)> postCommand_;
    GuideWindowModel model_;
    QLabel* guide_;
    QLabel* mode_;
    QPushButton* release_;
    QPushButton* shift_;
    QPushButton* ctrl_;
    int refreshTimer_ = 0;
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace plandrax
