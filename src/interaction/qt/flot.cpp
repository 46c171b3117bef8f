// The floating guide window.
#include "interaction/qt/flot.h"

#include "interaction/view_keys.h"
#include "platform/qt/qt_host.h"
#include "res/command_table.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace plandrax {
namespace {

// Builds and runs a small frameless tool window that stays above the main window and returns the
// focus to it after use. A 300 ms timer, running only while the window is shown, has the model
// compare the program's guide copies and passes just the changes to the labels and the release
// button. The two lock buttons feed one shared modifier state in the host, which the destructor
// clears. Mouse events drag the window, since it has no title bar to hold.
constexpr QPoint StartPlace(20, 120);
constexpr QSize WindowSize(200, 130);

} // namespace

Flot::Flot(QtHost& host, const ProgramState& program, QWidget* mainWindow,
           std::function<void(int)> postCommand)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), host_(host), program_(program),
      mainWindow_(mainWindow), postCommand_(std::move(postCommand)),
      guide_(new QLabel(QString::fromUtf8(GuideStartText), this)), mode_(new QLabel(this)),
      release_(new QPushButton(QStringLiteral("解除"), this)), shift_(makeLock("Shift", VkShift)),
      ctrl_(makeLock("Ctrl", VkControl)) {
    setObjectName(QStringLiteral("Flot"));
    setFixedSize(WindowSize);
    setAutoFillBackground(true);
    guide_->setWordWrap(true);
    guide_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    release_->hide();
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(mode_, 1);
    modeRow->addWidget(release_);
    auto* lockRow = new QHBoxLayout;
    lockRow->addWidget(new QLabel(QStringLiteral("ｷｰﾛｯｸ"), this));
    lockRow->addWidget(shift_);
    lockRow->addWidget(ctrl_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(guide_, 1);
    layout->addLayout(modeRow);
    layout->addLayout(lockRow);
    // The click leaves this window active, so the main window is activated before the command is
    // posted.
    connect(release_, &QPushButton::clicked, this, [this] {
        mainWindow_->activateWindow();
        postCommand_(CmdRefLineEdit);
    });
}

// The host is still called here, so it must outlive this window.
Flot::~Flot() {
    host_.setLockedModifiers({}); // a locked key is let go with the window
}

QPushButton* Flot::makeLock(const QString& key, int virtualKey) {
    auto* button = new QPushButton(key, this);
    button->setCheckable(true);
    // Without focus, a click on a lock does not take the keyboard from the widget that has it
    // within this window.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::toggled, this, [this, virtualKey](bool locked) {
        // The host gets the new lock state before the signal goes out, so a receiver that asks the
        // host sees it already changed.
        updateLocks();
        emit keyLockToggled(virtualKey, locked);
    });
    return button;
}

// Both buttons are read every time, because the host takes the whole set: with Shift locked,
// locking Ctrl sends Shift and Ctrl together, not Ctrl alone.
void Flot::updateLocks() {
    Qt::KeyboardModifiers locked;
    locked.setFlag(Qt::ShiftModifier, shift_->isChecked());
    locked.setFlag(Qt::ControlModifier, ctrl_->isChecked());
    host_.setLockedModifiers(locked);
}

void Flot::showAtStart() {
    // A window that was dragged away returns to its start place. With the main window's client
    // area at (100, 50), it lands at (120, 170).
    const QPoint origin = mainWindow_->geometry().topLeft();
    move(origin + StartPlace);
    show();
    raise();
}

// An empty optional in the update means no change, and that widget is left alone. A reference mode
// of false is a change: it empties the label and hides the button.
void Flot::refresh() {
    const GuideWindowUpdate update = model_.tick(program_.guideTextCopy, program_.refModeLabelCopy);
    if (update.guideText) {
        guide_->setText(QString::fromStdString(*update.guideText));
    }
    if (update.refEditMode) {
        mode_->setText(*update.refEditMode ? QString::fromUtf8(RefModeReleaseText) : QString());
        release_->setVisible(*update.refEditMode);
    }
}

void Flot::closeToMainWindow() {
    hide();
    mainWindow_->activateWindow();
}

void Flot::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline extends one pixel past the rectangle's width and height, so both are
    // reduced by 1 to keep the right and bottom edges inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Flot::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("閉じる"), this, &Flot::closeToMainWindow);
    menu.exec(event->globalPos());
}

void Flot::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        // The grip point within the window stays constant during the drag. Pressed at (150, 220)
        // with the window at (120, 200), the offset is (30, 20); moving to (160, 220) puts the
        // window at (130, 200).
        dragOffset_ = event->globalPosition().toPoint() - pos();
    }
}

void Flot::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        move(event->globalPosition().toPoint() - dragOffset_);
    }
}

void Flot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        mainWindow_->activateWindow();
    }
}

void Flot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshTimer_ = startTimer(300);
    emit visibilityChanged(true);
}

void Flot::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Each showing starts its own timer, so it is killed here and its id reset.
    killTimer(refreshTimer_);
    refreshTimer_ = 0;
    emit visibilityChanged(false);
}

void Flot::timerEvent(QTimerEvent* event) {
    if (event->timerId() == refreshTimer_) {
        refresh();
    }
}

} // namespace plandrax
