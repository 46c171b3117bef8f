// Widget tests of the six attribute boxes: a choice runs its attribute command (and is
// repeated as that command), and the boxes show the selection's or the current attributes.
#include "app/main_frame.h"
#include "app_test_support.h"
#include "interaction/qt/plandrax_view_widget.h"

#include <QComboBox>
#include <QTest>

namespace plandrax {
namespace {

struct AttributeBoxesTest : AppTest {
    CPlandraxDoc& document() { return app->activeView()->view().doc; }
    QString shown(int box) {
        app->mainFrame()->refreshStatus();
        return app->mainFrame()->attributeBox(box)->currentText();
    }
};

TEST_F(AttributeBoxesTest, AChoiceRunsItsCommandAndTheBoxesFollowTheSelection) {
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return document().viewState.viewReady != 0; }, 10000));
    app->onAttributeBoxClosed(32910, "線幅0.5mm");
    EXPECT_EQ(document().attributes.currentLineWidth, 5);
    EXPECT_EQ(document().attributes.currentLineType, 1);
    EXPECT_EQ(app->router().lastCommand(), 32794);
    EXPECT_EQ(shown(32911), QStringLiteral("実線"));
    app->onAttributeBoxClosed(32911, "破線");
    EXPECT_EQ(document().attributes.currentLineWidth, 1);
    EXPECT_EQ(shown(32910), QStringLiteral("線幅0.1mm"));
    app->activeView()->placeCommand(32775);
    EXPECT_EQ(shown(32910), QStringLiteral("線幅0.1mm"));
    EXPECT_EQ(shown(32911), QStringLiteral("破線"));
    EXPECT_EQ(shown(32912), QStringLiteral("字高***")); // no text selected
    app->onAttributeBoxClosed(32912, "字高5.0mm");
    EXPECT_EQ(document().working.selection[0].size, 10); // the line keeps its size
    app->router().execute(57640);                        // repeat
    EXPECT_EQ(app->router().lastCommand(), 32805);
}

} // namespace
} // namespace plandrax
