// Tests of the Qt host's conversions, its settings store, its save chooser's forms and its
// clipboard.
#include "display/qt/text_font_resolver.h"
#include "platform/qt/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace plandrax {
namespace {

TEST(QtHost, FileFilterInQtForm) {
    // A form is a label and a pattern, each closed by a bar. A label that already shows its
    // pattern in brackets is kept as it is, so "DXF files (*.dxf)" does not get the pattern twice,
    // and the forms are joined by two semicolons.
    EXPECT_EQ(qtFileFilter("DXF files (*.dxf)|*.dxf|All files (*.*)|*.*|"),
              QStringLiteral("DXF files (*.dxf);;All files (*.*)"));
    // A bare label gets its pattern added in brackets, since Qt reads the pattern from there.
    EXPECT_EQ(qtFileFilter("Drawings|*.plc|"), QStringLiteral("Drawings (*.plc)"));
}

TEST(QtHost, SettingsStoreRoundTrip) {
    QtHost host;
    host.writeSetting("plandrax-test-value", "/tmp/図面");
    EXPECT_EQ(host.readSetting("plandrax-test-value"), "/tmp/図面");
    // A name that was never written gives no value at all, which callers can tell from a stored
    // empty text.
    EXPECT_FALSE(host.readSetting("plandrax-no-such-value").has_value());
}

// The forms a save chooser offers stand in a box of their own, which starts at the given form
// and hands back the chosen one.
TEST(QtHost, SaveChooserOffersTheFormsAndReturnsTheChosenOne) {
    QtHost host;
    size_t choice = 0;
    const std::string path = QDir::tempPath().toStdString() + "/plandrax-form.dxf";
    // The chooser holds the test until it is closed, so the work on it has to be queued
    // beforehand; the timer fires once the event loop runs. The path is captured by reference and
    // outlives the call.
    QTimer::singleShot(0, [&path] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                auto* forms = dialog->findChild<QComboBox*>(QStringLiteral("formChoice"));
                ASSERT_NE(forms, nullptr);
                EXPECT_EQ(forms->count(), 2);
                EXPECT_EQ(forms->itemText(1), QStringLiteral("完全"));
                forms->setCurrentIndex(1);
                dialog->selectFile(QString::fromStdString(path));
                // The slot is protected in QFileDialog but public in QDialog, hence the cast. The
                // call is virtual, so the file dialog's own accept still runs.
                static_cast<QDialog*>(dialog)->accept(); // the file dialog hides it
            }
        }
    });
    const auto chosen = host.chooseSaveFile({.filter = "DXF files (*.dxf)|*.dxf|",
                                             .folder = QDir::tempPath().toStdString(),
                                             .defaultExtension = "dxf",
                                             .initialName = "",
                                             .choices = {"最小 (従来の形式)", "完全"},
                                             .choice = &choice});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, path);
    // The chooser writes the index through the pointer it was given: 0 went in as the starting
    // form, 1 comes back.
    EXPECT_EQ(choice, 1u);
}

TEST(QtHost, APictureOnTheClipboardIsSvgAndPng) {
    QtHost host;
    host.setGlyphFonts(rawFontFor);
    // Sheet y runs upward, so the line at y 40 of an 80 high picture falls at pixel row 80 - 40 =
    // 40. Three pixels wide, it also covers row 39, which is probed below; row 10 stays
    // background.
    host.putClipboardPicture({120, 80, [](Surface& surface) {
                                  surface.setScreenMapping(100, 0, 0);
                                  surface.setPen(Pen{{0, 0, 0}, 3});
                                  surface.line({0, 40}, {119, 40});
                              }});
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    ASSERT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(image.pixelColor(60, 39), Qt::black);
    EXPECT_EQ(image.pixelColor(60, 10), Qt::white);
    // A picture alone must not look like text or files to a reader of the clipboard.
    EXPECT_FALSE(host.readClipboard().text);
    EXPECT_TRUE(host.readClipboard().files.empty());
}

TEST(QtHost, AFileManagersCopyOffersItsLocalFilesAndItsText) {
    // The clipboard takes ownership of the data in setMimeData, so the test does not delete it.
    auto* data = new QMimeData;
    // One local and one remote address: only the local one has a path to offer, so the expected
    // list holds a single file.
    data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/部品/a.plb")),
                   QUrl(QStringLiteral("sftp://elsewhere/b.plb"))});
    data->setText(QStringLiteral("/tmp/部品/a.plb"));
    QApplication::clipboard()->setMimeData(data);
    const ClipboardOffer offer = QtHost().readClipboard();
    EXPECT_TRUE(offer.readable);
    EXPECT_EQ(offer.files, std::vector<std::string>{"/tmp/部品/a.plb"});
    EXPECT_EQ(offer.text, "/tmp/部品/a.plb");
}

} // namespace
} // namespace plandrax
