// Widget tests of the six attribute boxes: a choice runs its attribute command (and is
// repeated as that command), and the boxes show the selection's or the current attributes.
#include "app/main_frame.h"
#include "app_test_support.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "res/command_ids.h"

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
    app->onAttributeBoxClosed(CmdLineWidthBox, "線幅0.5mm");
    EXPECT_EQ(document().attributes.currentLineWidth, 5);
    EXPECT_EQ(document().attributes.currentLineType, 1);
    EXPECT_EQ(app->router().lastCommand(), CmdLineWidth0_5mm);
    EXPECT_EQ(shown(CmdLineTypeBox), QStringLiteral("実線"));
    app->onAttributeBoxClosed(CmdLineTypeBox, "破線");
    EXPECT_EQ(document().attributes.currentLineWidth, 1);
    EXPECT_EQ(shown(CmdLineWidthBox), QStringLiteral("線幅0.1mm"));
    app->activeView()->placeCommand(CmdPlaceLineRight);
    EXPECT_EQ(shown(CmdLineWidthBox), QStringLiteral("線幅0.1mm"));
    EXPECT_EQ(shown(CmdLineTypeBox), QStringLiteral("破線"));
    EXPECT_EQ(shown(CmdTextHeightBox), QStringLiteral("字高***")); // no text selected
    app->onAttributeBoxClosed(CmdTextHeightBox, "字高5.0mm");
    EXPECT_EQ(document().working.selection[0].size, 10); // the line keeps its size
    app->router().execute(CmdRepeat);
    EXPECT_EQ(app->router().lastCommand(), CmdTextHeight5_0mm);
}

} // namespace
} // namespace plandrax
