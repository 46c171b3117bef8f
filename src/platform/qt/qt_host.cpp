// Qt implementations of the core's desktop services.
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QSvgGenerator>
#include <QTimer>
#include <QUrl>

namespace plandrax {
namespace {

// Carries out the program's requests to the desktop with Qt: questions, dialogs, file choosers,
// timers, settings and the clipboard. Results of message boxes, dialogs and choosers pass the
// answer observer before they are returned. Dialogs are found by name among the registered
// runners, and timers by view and timer id in a map that owns them. A clipboard picture is painted
// twice through PainterSurface, once as pixels and once as SVG.
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

void setButtons(QMessageBox& box, MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
}

Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    // QMessageBox::Ok ends here, so a box with just that button answers Ok even when it is
    // dismissed with Escape.
    default:
        return Answer::Ok;
    }
}

std::optional<std::string> chosen(const QString& path) {
    // Qt's open chooser returns an empty path when the user cancels.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path.toStdString();
}

// The chooser takes folder and suggested name as one path: folder "/a" and name "b" give "/a/b",
// and without a folder the bare name is used.
QString startPath(const FileDialogOptions& options) {
    const QString folder = QString::fromStdString(options.folder);
    if (options.initialName.empty()) {
        return folder;
    }
    return folder.isEmpty() ? QString::fromStdString(options.initialName)
                            : folder + '/' + QString::fromStdString(options.initialName);
}

// The desktop's opener reports no failure when it finds no program for a type (it fails after
// the call has returned), so the program that the desktop names for the type is asked first.
bool desktopHasProgramFor(const QString& file) {
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), type});
    // This is false as well when xdg-mime cannot be started, so a desktop without it counts as
    // having no program. After five seconds the process is killed and waited for, so that the
    // QProcess is not destroyed while its child still runs.
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    // Blank output means that the desktop names no default program, even if the command itself
    // succeeded.
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

// The two names select the store, so changing either one leaves the existing settings unread.
QSettings programSettings() {
    return QSettings(QStringLiteral("Marquelle"), QStringLiteral("Plandrax"));
}

// The forms a save chooser offers, as a box of their own under the file type: Qt's own dialog,
// since the desktop's choosers take no extra fields.
QComboBox* addChoices(QFileDialog& dialog, const FileDialogOptions& options) {
    if (options.choice == nullptr || options.choices.empty()) {
        return nullptr;
    }
    // Has to come before layout(): the extra row goes into the grid of Qt's own dialog, which a
    // native chooser does not have.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
    if (layout == nullptr) {
        return nullptr;
    }
    auto* forms = new QComboBox(&dialog);
    forms->setObjectName(QStringLiteral("formChoice"));
    for (const std::string& choice : options.choices) {
        forms->addItem(QString::fromStdString(choice));
    }
    // An index past the end selects the last form: 5 among three choices becomes 2. The list is
    // not empty here, so the subtraction cannot wrap.
    forms->setCurrentIndex(int(std::min(*options.choice, options.choices.size() - 1)));
    const int row = layout->rowCount();
    layout->addWidget(new QLabel(QStringLiteral("形式:"), &dialog), row, 0);
    layout->addWidget(forms, row, 1);
    return forms;
}

} // namespace

// Reads the parts in pairs of name and pattern. "Text|*.txt|All (*.*)|*.*|" becomes "Text
// (*.txt);;All (*.*)": a name that already has a bracket keeps it and its pattern part is skipped.
// Empty parts are dropped, which takes care of the closing bar, and a last name without a pattern
// is left out.
QString qtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        filters << (name.contains('(') ? name : name + " (" + parts[i + 1] + ")");
    }
    return filters.join(QStringLiteral(";;"));
}

// The timers have no Qt parent, so nothing else would delete them, and their callbacks hold this
// host's address.
QtHost::~QtHost() {
    for (auto& [key, timer] : timers_) {
        delete timer;
    }
}

Answer QtHost::message(const std::string& text, MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(boxIcon(icon), QApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::NoButton, parent_);
    setButtons(box, buttons);
    const Answer answer = answerOf(box.exec());
    if (answerObserver_.message) {
        answerObserver_.message(answer);
    }
    return answer;
}

// A dialog without a registered runner ends as cancelled, and the observer is told of that too.
int QtHost::runDialog(DialogRules& dialog) {
    auto it = dialogs_.find(dialog.dialogName());
    const int code = it == dialogs_.end() ? DialogCancel : it->second(dialog, parent_);
    if (answerObserver_.dialog) {
        answerObserver_.dialog(dialog, code);
    }
    return code;
}

// Cancelled choosers are reported as well, as nullopt. The path is handed back so that callers can
// return straight through here.
std::optional<std::string> QtHost::noteFile(std::optional<std::string> path) {
    if (answerObserver_.file) {
        answerObserver_.file(path);
    }
    return path;
}

std::optional<std::string> QtHost::chooseOpenFile(const FileDialogOptions& options) {
    return noteFile(chosen(QFileDialog::getOpenFileName(parent_, QString(), startPath(options),
                                                        qtFileFilter(options.filter))));
}

std::optional<std::string> QtHost::chooseSaveFile(const FileDialogOptions& options) {
    QFileDialog dialog(parent_, QString(), startPath(options), qtFileFilter(options.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdString(options.defaultExtension));
    // The caller asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QComboBox* forms = addChoices(dialog, options);
    // Returning here leaves *options.choice as it was; the chosen form is stored after acceptance
    // alone.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return noteFile(std::nullopt);
    }
    if (forms != nullptr) {
        *options.choice = size_t(forms->currentIndex());
    }
    return noteFile(chosen(dialog.selectedFiles().front()));
}

void QtHost::showStatus(const std::string& text) {
    if (statusHandler_) {
        statusHandler_(text);
    }
}

uint32_t QtHost::tickCount() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<uint32_t>(clock.elapsed());
}

bool QtHost::isShiftHeld() {
    // Asks for the keyboard's present state, not the state at the last event Qt delivered.
    return ((QGuiApplication::queryKeyboardModifiers() | locked_) & Qt::ShiftModifier) != 0;
}

bool QtHost::isCtrlHeld() {
    return ((QGuiApplication::queryKeyboardModifiers() | locked_) & Qt::ControlModifier) != 0;
}

void QtHost::startTimer(int viewId, int timerId, int periodMs) {
    // A new key yields a null pointer, which tells a first start from a restart. A restart keeps
    // the timer and its connection and just changes the period, so the handler is not called twice
    // per tick.
    QTimer*& timer = timers_[{viewId, timerId}];
    if (!timer) {
        timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [this, viewId, timerId] {
            if (timerHandler_) {
                timerHandler_(viewId, timerId);
            }
        });
    }
    timer->start(periodMs);
}

void QtHost::killTimer(int viewId, int timerId) {
    auto it = timers_.find({viewId, timerId});
    if (it != timers_.end()) {
        it->second->stop();
        // The call may come from this timer's own handler, where deleting it at once would destroy
        // the object that is still sending the signal.
        it->second->deleteLater();
        timers_.erase(it);
    }
}

bool QtHost::openWithAssociatedProgram(const std::string& path) {
    const QString file = QString::fromStdString(path);
    // The query runs first, and openUrl is not called when no program is named.
    return desktopHasProgramFor(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

std::optional<std::string> QtHost::readSetting(const std::string& name) {
    const QVariant value = programSettings().value(QString::fromStdString(name));
    // A missing setting gives nullopt, which keeps it distinct from one stored as an empty string.
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void QtHost::writeSetting(const std::string& name, const std::string& value) {
    programSettings().setValue(QString::fromStdString(name), QString::fromStdString(value));
}

ClipboardOffer QtHost::readClipboard() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ClipboardOffer offer;
    if (data == nullptr) {
        offer.readable = false;
        return offer;
    }
    for (const QUrl& url : data->urls()) {
        // Web addresses and other remote URLs are left out, as they have no local path.
        if (url.isLocalFile()) {
            offer.files.push_back(url.toLocalFile().toStdString());
        }
    }
    if (data->hasText()) {
        offer.text = data->text().toStdString();
    }
    return offer;
}

namespace {

// Paints the picture with a surface over `painter` on a white ground.
void paintPicture(QPainter& painter, const ClipboardPicture& picture, GlyphFonts fonts) {
    painter.fillRect(0, 0, picture.width, picture.height, Qt::white);
    // One less than the picture's height, because setScreenMapping puts originY on row height_. In
    // a picture 100 pixels high that is row 99, the last one; row 100 would lie outside.
    PainterSurface surface(painter, picture.width, picture.height - 1, fonts);
    picture.paint(surface);
}

} // namespace

void QtHost::putClipboardPicture(const ClipboardPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    // An image is null for a zero or negative size, for instance. The clipboard then keeps what it
    // had.
    if (image.isNull() || glyphFonts_ == nullptr) {
        return;
    }
    {
        QPainter painter(&image);
        paintPicture(painter, picture, glyphFonts_);
    }
    QByteArray svg;
    {
        // The order of these declarations matters: the painter is destroyed first and finishes the
        // SVG while generator and buffer still exist. The block has to close before svg is read.
        QBuffer buffer(&svg);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(picture.width, picture.height));
        generator.setViewBox(QRect(0, 0, picture.width, picture.height));
        generator.setTitle(QStringLiteral("Plandrax"));
        QPainter painter(&generator);
        paintPicture(painter, picture, glyphFonts_);
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), svg);
    data->setImageData(image);
    // The clipboard takes ownership of data. Both forms are offered together, and the program that
    // pastes picks the one it can use.
    QApplication::clipboard()->setMimeData(data);
}

} // namespace plandrax
