// Tests of keeping the map up to date across paints: after every kind of edit, the map and
// tiny flags that a view brings up to date from its last paint equal those of a rebuild from
// a clear map.
#include "display/plandrax_view.h"
#include "platform/recording_surface.h"
#include "tests/support/document_fixture.h"
#include "tests/support/map_cells.h"

#include <functional>
#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Edits one document step by step and checks after each step that the view which has painted it
// all along leaves the same map and tiny flags as a view made for that step alone. Both views
// write into the same `doc->viewState`, so `result()` has to copy what the kept view left before
// the fresh view paints over it. The edits add up: each starts from the state the one before it
// left, so an undo needs its deletion and a release its press, and reordering the list changes
// what is tested.
class MapUpdateTest : public DocumentTest {
public:
    using DocumentTest::host;
    using DocumentTest::line;
    using DocumentTest::move;
    using DocumentTest::place;

    void SetUp() override {
        DocumentTest::SetUp();
        doc->sheet.paperKind = 0;
        doc->sheet.sheetWidth = 2970;
        doc->sheet.sheetHeight = 2100;
        doc->viewState.tinyThreshold = 30;
        doc->viewState.viewReady = 1;
        // With `i % 8` choosing the shape, 240 figures give 30 of each case. They are in place
        // before the view is made, so its first paint meets the whole drawing.
        for (int32_t i = 0; i < 240; ++i) {
            place(figure(i));
        }
        kept = std::make_unique<CPlandraxView>(*doc, host, 1);
    }

    // Lines and boxes that cross and touch, circles, arcs, texts, wave lines and tiny lines.
    static Figure figure(int32_t i) {
        // `*` and `%` bind equally from the left, so x is 40 + (97 * i) % 2800 and stays in 40 to
        // 2839, y in 30 to 1979 and d in 4 to 303. Figure 10 has x 1010, y 640, d 74 and, as 10 %
        // 8 is 2, is a box.
        const int32_t x = 40 + 97 * i % 2800, y = 30 + 61 * i % 1950, d = 4 + 37 * i % 300;
        switch (i % 8) {
        case 0:
        case 1:
            // `i % 3 - 1` is -1, 0 or 1, so the lines run diagonally either way or level.
            return line(x, y, x + d, y + (i % 3 - 1) * d);
        case 2:
            return box(x, y, d);
        case 3: {
            Figure c = line(x, y, x + d, y);
            c.kind = KindCircle;
            c.size = d / 2 + 3;
            return c;
        }
        case 4: {
            Figure a = line(x, y, x + d, y + d / 2 + 1);
            a.kind = KindArc;
            a.angle1 = 0.4;
            a.angle2 = 2.9;
            return a;
        }
        case 5: {
            Figure t = line(x, y, x, y);
            t.kind = KindText;
            t.text = "AB";
            t.pattern = 1;
            return t;
        }
        case 6: {
            Figure s = box(x, y, d);
            s.kind = KindSpline;
            return s;
        }
        default:
            // Spans only a few cells, far below the tiny threshold of 30, so these figures give
            // the flags something to mark.
            return line(x, y, x + 3, y + 1);
        }
    }

    // The map's cells over the sheet and the tiny flags.
    std::pair<MapCells, std::vector<uint8_t>> result() const {
        const CoverMap& map = doc->viewState.coverMap;
        // The map must be complete before its cells are read.
        map.waitBuilt();
        // The edits place two more figures after the first 240, so 300 flags also cover slots past
        // the last figure, where stale values would show as well.
        return std::make_pair(sheetCells(map, doc->sheet.sheetWidth, doc->sheet.sheetHeight),
                              std::vector<uint8_t>(doc->viewState.tinyFlag.begin(),
                                                   doc->viewState.tinyFlag.begin() + 300));
    }

    // The recording is thrown away; what counts is the map and flags the paint leaves in the
    // document.
    void paint(CPlandraxView& view) {
        RecordingSurface surface(800, 600);
        view.OnDraw(surface);
    }

    std::unique_ptr<CPlandraxView> kept;
};

// The lambdas capture nothing: they reach `place`, `move` and `host` through the fixture, which
// makes them public for this, and set plain fields through the document.
struct Edit {
    const char* name;
    std::function<void(MapUpdateTest&, CPlandraxDoc&)> apply;
};

TEST_F(MapUpdateTest, TheKeptMapEqualsARebuildAfterEveryEdit) {
    const std::vector<Edit> edits = {
        {"nothing", [](MapUpdateTest&, CPlandraxDoc&) {}},
        {"zoom and scroll",
         [](MapUpdateTest&, CPlandraxDoc& d) {
             d.viewState.zoom = 120;
             d.viewState.originX = 700;
         }},
        {"move a figure in the middle", [](MapUpdateTest& t, CPlandraxDoc&) { t.move(120, 9); }},
        {"move the first figure", [](MapUpdateTest& t, CPlandraxDoc&) { t.move(0, -5); }},
        {"move the last figure", [](MapUpdateTest& t, CPlandraxDoc&) { t.move(239, 40); }},
        {"move two figures",
         [](MapUpdateTest& t, CPlandraxDoc&) {
             t.move(200, 3);
             t.move(50, 11);
         }},
        {"delete a figure",
         [](MapUpdateTest&, CPlandraxDoc& d) {
             d.selectById(17);
             d.deleteSelection();
         }},
        {"undo the deletion",
         [](MapUpdateTest& t, CPlandraxDoc& d) {
             t.host.ticks += 500;
             d.undo();
         }},
        {"add a figure", [](MapUpdateTest& t, CPlandraxDoc&) { t.place(line(5, 5, 2000, 1500)); }},
        {"select with a changed working copy",
         [](MapUpdateTest&, CPlandraxDoc& d) {
             // Changes only the working copy. The stored text stays the same, so comparing stored
             // texts alone would miss this edit.
             d.selectById(90);
             d.working.selection[0].x1 += 33;
         }},
        {"hold the button", [](MapUpdateTest&, CPlandraxDoc& d) { d.pointer.buttonDown = 1; }},
        {"release the button", [](MapUpdateTest&, CPlandraxDoc& d) { d.pointer.buttonDown = 0; }},
        {"the stored text of the selected figure changes",
         [](MapUpdateTest&, CPlandraxDoc& d) {
             // The reverse case: the stored text changes behind the selection while the working
             // copy stays as it is.
             Figure f;
             decodeFigure(d.drawing.figureTexts[90], f);
             f.y2 += 70;
             d.drawing.figureTexts[90] = encodeFigure(f, false);
         }},
        {"commit and clear the selection",
         [](MapUpdateTest&, CPlandraxDoc& d) {
             d.rikset();
             d.clearSelection();
         }},
        {"reference lines hidden",
         [](MapUpdateTest& t, CPlandraxDoc& d) {
             // Mode 1 makes the placed line a reference line and -1 then hides it, so the view
             // first meets this figure hidden and has to add it when the next edit shows it.
             d.viewState.refMode = 1;
             t.place(line(100, 1000, 2500, 1000));
             d.viewState.refMode = -1;
         }},
        {"reference lines shown", [](MapUpdateTest&, CPlandraxDoc& d) { d.viewState.refMode = 0; }},
        {"tiny threshold", [](MapUpdateTest&, CPlandraxDoc& d) { d.viewState.tinyThreshold = 60; }},
        {"tiny flags written by someone else",
         [](MapUpdateTest&, CPlandraxDoc& d) { d.viewState.tinyFlag.fill(7); }},
        {"smaller sheet",
         [](MapUpdateTest&, CPlandraxDoc& d) {
             // `result()` reads the sheet size at each call, so the comparison shrinks and grows
             // with the sheet.
             d.sheet.sheetWidth = 2100;
             d.sheet.sheetHeight = 1480;
         }},
        {"larger sheet again",
         [](MapUpdateTest&, CPlandraxDoc& d) {
             d.sheet.sheetWidth = 2970;
             d.sheet.sheetHeight = 2100;
         }},
        {"move a figure after the sheet change",
         [](MapUpdateTest& t, CPlandraxDoc&) { t.move(33, 21); }},
    };
    // Gives the kept view a last paint to update from; without it the first step would compare two
    // first paints.
    paint(*kept);
    for (const Edit& edit : edits) {
        edit.apply(*this, *doc);
        paint(*kept);
        const auto updated = result();
        // Made anew in each round, so it has no earlier paint to build on.
        CPlandraxView fresh(*doc, host, 2);
        paint(fresh);
        const auto rebuilt = result();
        EXPECT_TRUE(sameMap(rebuilt.first, updated.first, edit.name)) << edit.name;
        EXPECT_EQ(rebuilt.second, updated.second) << edit.name;
    }
}

} // namespace
} // namespace plandrax
