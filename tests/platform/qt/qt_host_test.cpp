// Tests of the Qt host's conversions, its settings store and its save chooser's forms.
#include "platform/qt/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

namespace plandrax {
namespace {

TEST(QtHost, FileFilterInQtForm) {
    EXPECT_EQ(qtFileFilter("DXF files (*.dxf)|*.dxf|All files (*.*)|*.*|"),
              QStringLiteral("DXF files (*.dxf);;All files (*.*)"));
    EXPECT_EQ(qtFileFilter("Drawings|*.plc|"), QStringLiteral("Drawings (*.plc)"));
}

TEST(QtHost, SettingsStoreRoundTrip) {
    QtHost host;
    host.writeSetting("plandrax-test-value", "/tmp/図面");
    EXPECT_EQ(host.readSetting("plandrax-test-value"), "/tmp/図面");
    EXPECT_FALSE(host.readSetting("plandrax-no-such-value").has_value());
}

// The forms a save chooser offers stand in a box of their own, which starts at the given form
// and hands back the chosen one.
TEST(QtHost, SaveChooserOffersTheFormsAndReturnsTheChosenOne) {
    QtHost host;
    size_t choice = 0;
    const std::string path = QDir::tempPath().toStdString() + "/plandrax-form.dxf";
    QTimer::singleShot(0, [&path] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                auto* forms = dialog->findChild<QComboBox*>(QStringLiteral("formChoice"));
                ASSERT_NE(forms, nullptr);
                EXPECT_EQ(forms->count(), 2);
                EXPECT_EQ(forms->itemText(1), QStringLiteral("完全"));
                forms->setCurrentIndex(1);
                dialog->selectFile(QString::fromStdString(path));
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
    EXPECT_EQ(choice, 1u);
}

} // namespace
} // namespace plandrax
