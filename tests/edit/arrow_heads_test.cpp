// The arrow head toggles on the selected lines and arcs.
#include "edit/arrow_heads.h"
#include "tests/support/document_fixture.h"

namespace plandrax {
namespace {

// Adds nothing to the base fixture, which supplies the document and the recording host; it only
// names the suite.
class ArrowHeadTest : public DocumentTest {};

TEST_F(ArrowHeadTest, OnlyUngroupedLinesAndArcsSwitchTheirHead) {
    Figure arc;
    arc.kind = KindArc;
    arc.x1 = arc.y1 = 500;
    arc.x2 = arc.y2 = 550;
    arc.angle2 = 1.5;
    Figure text;
    text.kind = KindText;
    text.x1 = text.y1 = 300;
    text.flags = 100; // a text's spacing, not a head
    text.text = "A";
    const int32_t grouped = place(line(0, 0, 100, 0));
    group({grouped, place(line(0, 10, 100, 10))});
    // Five slots give six selected figures, because selecting the grouped line brings in its
    // partner. The flag columns below follow that order: both group members, the free line, the
    // arc, the text and the box.
    const int32_t slots[] = {grouped, place(line(0, 50, 100, 50)), place(arc), place(text),
                             place(box(600, 600, 50))};
    struct Case {
        int bit;
        int32_t flags[6];
    } cases[] = {
        {ArrowAtEnd, {0, 0, 1, 1, 100, 0}},
        {ArrowAtStart, {0, 0, 3, 3, 100, 0}},
        {ArrowAtEnd, {0, 0, 2, 2, 100, 0}},
        {ArrowAtStart, {0, 0, 0, 0, 100, 0}},
    };
    for (int32_t s : slots) {
        doc->selectById(doc->selectionId(s));
    }
    ASSERT_EQ(doc->working.selectionCount, 6);
    // The cases build on each other and must keep their order. The end head counts 1 and the start
    // head 2, so the free line goes 0, 1, 3, 2, 0.
    for (const Case& c : cases) {
        toggleArrow(*doc, c.bit);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(doc->working.selection[size_t(i)].flags, c.flags[i]) << i;
        }
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ArrowHeadTest, NothingSelectedIsToldInAPlainBox) {
    toggleArrow(*doc, ArrowAtEnd);
    // An empty selection gets exactly one message, without an icon.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, SelectArrowLineMessage);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::None);
}

} // namespace
} // namespace plandrax
