// Tests of the recent-file list: order, length, removal, the settings store and the labels.
#include "platform/scripted_host.h"
#include "shell/recent_files.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

using Paths = std::vector<std::string>;

// Checks the list of recent files in memory, in the settings store and as menu labels. Adding puts
// a path at the front, and the other operations keep that order: the store numbers its entries
// from the latest, and so do the labels. Reading goes through the same rule that a path appears
// once.
TEST(RecentFiles, TheLatestFirstOnceAndFourAtMost) {
    RecentFiles recent;
    for (const char* path :
         {"/d/a.plc", "/d/b.plc", "/d/c.dxf", "/d/a.plc", "/d/e.plc", "/d/f.plc"}) {
        recent.add(path);
    }
    // After a, b, c and a again the list is a, c, b. Adding e gives e, a, c, b, and adding f
    // pushes b out as the fifth.
    EXPECT_EQ(recent.paths(), (Paths{"/d/f.plc", "/d/e.plc", "/d/a.plc", "/d/c.dxf"}));
    recent.remove("/d/e.plc");
    // Removing a path that is not in the list changes nothing.
    recent.remove("/d/none.plc");
    EXPECT_EQ(recent.paths(), (Paths{"/d/f.plc", "/d/a.plc", "/d/c.dxf"}));
}

TEST(RecentFiles, KeptInTheSettingsStore) {
    ScriptedHost host;
    RecentFiles recent;
    recent.add("/d/a.plc");
    recent.add("/d/b.plc");
    recent.write(host);
    EXPECT_EQ(host.settings["Recent File List/File1"], "/d/b.plc");
    EXPECT_EQ(host.settings["Recent File List/File2"], "/d/a.plc");
    EXPECT_EQ(host.settings["Recent File List/File3"], "");
    RecentFiles again;
    again.read(host);
    EXPECT_EQ(again.paths(), (Paths{"/d/b.plc", "/d/a.plc"}));
    host.settings["Recent File List/File3"] = "/d/b.plc"; // a doubled entry is read once
    host.settings["Recent File List/File4"] = "/d/c.plc";
    again.read(host);
    // The doubled third entry leaves no gap, so File4 moves up to third place.
    EXPECT_EQ(again.paths(), (Paths{"/d/b.plc", "/d/a.plc", "/d/c.plc"}));
}

TEST(RecentFiles, LabelsNameTheFileAndThePathWhereNamesMeet) {
    RecentFiles recent;
    recent.add("/d/x/plan.plc");
    recent.add("/d/y/plan.plc");
    recent.add("/d/平面図.dxf");
    // Two files are called plan.plc, so both show their whole path, while the third needs only its
    // name.
    EXPECT_EQ(recent.menuLabels(),
              (Paths{"&1 平面図.dxf", "&2 /d/y/plan.plc", "&3 /d/x/plan.plc"}));
}

} // namespace
} // namespace plandrax
