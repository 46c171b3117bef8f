// Widget tests of the zoom keys: Ctrl with plus or minus, on the keypad and the main keys,
// zooms the active drawing wherever the focus is.
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "interaction/qt/plandrax_view_widget.h"
#include "res/command_ids.h"

#include <QComboBox>
#include <QTest>

namespace plandrax {
namespace {

// Sends one key press to a chosen widget and reads the zoom of the active child's document,
// whichever widget got the key. zoomAfter() first sets the zoom to 300, so that cases don't build
// on each other and every expected value is one step from there.
struct ZoomKeysTest : AppTest {
    int32_t zoomAfter(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        CPlandraxDoc& doc = app->activeChild()->document();
        doc.viewState.zoom = 300;
        QTest::keyClick(target, key, modifiers);
        return doc.viewState.zoom;
    }
};

TEST_F(ZoomKeysTest, CtrlPlusAndMinusZoomOnTheKeypadAndTheMainKeys) {
    start();
    QWidget* view = app->activeView();
    ASSERT_NE(view, nullptr);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int32_t zoom;
    };
    // Plus lowers the zoom value by 50 and minus raises it by 50, as a smaller value enlarges the
    // drawing. Without Ctrl the value stays at 300.
    const Case cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 250},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 350},
        {Qt::Key_Plus, Qt::ControlModifier, 250},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 250}, // "+" is shifted
        {Qt::Key_Minus, Qt::ControlModifier, 350},
        {Qt::Key_Plus, Qt::NoModifier, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoomAfter(view, c.key, c.modifiers), c.zoom)
            << c.key << " " << c.modifiers.toInt();
    }
}

TEST_F(ZoomKeysTest, TheKeysZoomWithTheFocusInAnAttributeBox) {
    start();
    QComboBox* box = app->mainFrame()->attributeBox(CmdLineWidthBox);
    ASSERT_NE(box, nullptr);
    // The box gets the key itself, yet the drawing must zoom.
    EXPECT_EQ(zoomAfter(box, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier), 250);
    EXPECT_EQ(zoomAfter(box, Qt::Key_Minus, Qt::ControlModifier), 350);
}

} // namespace
} // namespace plandrax
