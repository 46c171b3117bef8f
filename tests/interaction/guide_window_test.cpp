// Tests of what the floating guide window shows.
#include "interaction/guide_window.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Tests a model that remembers the texts it was last given and reports just what differs, and the
// function that copies a document's guide texts into program. An update field without a value
// means no change.
TEST(GuideWindow, ReportsOnlyChanges) {
    GuideWindowModel model;
    GuideWindowUpdate u = model.tick("文字を置きました。", "off");
    EXPECT_EQ(u.guideText, "文字を置きました。");
    // The first tick reports "off" as false, since nothing was reported before.
    EXPECT_EQ(u.refEditMode, false);
    u = model.tick("文字を置きました。", "off");
    EXPECT_FALSE(u.guideText.has_value());
    EXPECT_FALSE(u.refEditMode.has_value());
    u = model.tick("文字を置きました。", "on");
    EXPECT_FALSE(u.guideText.has_value());
    EXPECT_EQ(u.refEditMode, true);
}

TEST(GuideWindow, NoDrawingChangesNothing) {
    GuideWindowModel model;
    const GuideWindowUpdate u = model.tick("", "");
    EXPECT_FALSE(u.guideText.has_value());
    EXPECT_FALSE(u.refEditMode.has_value());
}

using GuideHandOver = DocumentTest;

TEST_F(GuideHandOver, CopiesTheActiveDrawingsTextsAndKeepsThemWithoutOne) {
    doc->viewState.guideText = "文字を置きました。";
    doc->viewState.refModeLabel = "on";
    handOverGuideText(program, doc.get());
    EXPECT_EQ(program.guideTextCopy, "文字を置きました。");
    EXPECT_EQ(program.refModeLabelCopy, "on");
    // Without a document the last copy stays.
    handOverGuideText(program, nullptr);
    EXPECT_EQ(program.guideTextCopy, "文字を置きました。");
    // The copies belong to program and not to the document, so the test empties them itself.
    program.guideTextCopy.clear();
    program.refModeLabelCopy.clear();
}

} // namespace
} // namespace plandrax
