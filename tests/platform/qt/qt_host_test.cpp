// Tests of the Qt host's conversions.
#include "platform/qt/qt_host.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace plandrax
