// A dense A2 drawing of every kind, line type, width, arrow, hatch code and text placement,
// with reference lines, deleted figures, a group, overlapping outlines and three selected
// figures being edited, and a fixture with a view of it, for the tests of the view's whole paint.
#pragma once

#include "display/plandrax_view.h"
#include "display/qt/text_font_resolver.h"
#include "model/document.h"
#include "model/figure_codec.h"
#include "tests/support/document_fixture.h"
#include "tests/support/figures.h"
#include "tests/support/test_random.h"

#include <array>
#include <memory>
#include <string>

namespace plandrax {

inline Figure mixedViewFigure(TestRandom& random, int32_t i) {
    static constexpr FigureKind kinds[] = {KindLine,   KindLwPolyline, KindCircle, KindArc,
                                           KindText,   KindSpline,     KindLine,   KindDimension,
                                           KindCircle, KindLwPolyline};
    const auto next = [&random](int32_t from, int32_t to) { return random.next(from, to); };
    Figure f;
    f.kind = kinds[i % 10];
    randomOutline(f, random, {{-100, -100}, {6000, 4300}, 300, 4});
    f.lineWidth = std::array{1, 1, 2, 3, 8}[size_t(next(0, 4))];
    f.lineType = next(0, 6);
    f.size = next(1, 250);
    f.flags = next(0, 3);
    f.angle1 = next(0, 6283) / 1000.0;
    f.angle2 = next(0, 6283) / 1000.0;
    f.refLine = next(0, 15) == 0 ? 1 : 0;
    if (f.kind == KindCircle || f.kind == KindArc || f.kind == KindLwPolyline) {
        const int32_t hatch = next(0, 8);
        const int32_t pattern = hatch == 7 && next(0, 3) != 0 ? 8 : hatch; // few black fills
        f.pattern = next(0, 1) == 0 ? 1 : 0x1001 + 0x1000 * next(0, 5) + 0x100 * pattern;
    }
    if (f.kind == KindText) {
        f.size = next(8, 120);
        f.lineType = next(5, 20);
        f.flags = next(0, 1) == 0 ? 0 : next(50, 200);
        f.angle2 = next(0, 2);
        f.pattern = next(0, 2);
        f.text = "\x90\x7d\x96\xca Ab" + std::to_string(i); // 図面
    }
    if (f.kind == KindDimension) {
        const int32_t form = next(0, 2);
        f.x3 = form == 0 ? f.x1 : f.x3, f.y3 = form == 1 ? f.y1 : f.y3;
        f.text = next(0, 1) == 0 ? "#" : "R12";
    }
    return f;
}

// Fills `doc` with the drawing, ready to be painted.
inline void storeMixedViewDrawing(CPlandraxDoc& doc) {
    doc.sheet.paperKind = 4;
    doc.sheet.sheetWidth = 5940;
    doc.sheet.sheetHeight = 4200;
    doc.viewState.gridPitch = 100;
    doc.viewState.tinyThreshold = 30;
    doc.viewState.viewReady = 1;
    TestRandom random{2024};
    const int32_t count = 3000;
    for (int32_t i = 0; i < count; ++i) {
        Figure f = mixedViewFigure(random, i);
        doc.drawing.figureTexts[size_t(i)] = encodeFigure(f, false);
        doc.drawing.slotGroup[size_t(i)] = i % 97 == 5 ? -1 : (i % 211 == 7 ? 3 : 0);
    }
    doc.drawing.figureCount = count;
    for (int32_t slot : {10, 7, 218}) {
        Figure f;
        decodeFigure(doc.drawing.figureTexts[size_t(slot)], f);
        f.slot = slot;
        f.x1 += 40; // being edited: differs from the stored record
        doc.working.selection[size_t(doc.working.selectionCount++)] = f;
    }
    doc.viewState.selectionColour = 0x0000FF;
}

// The drawing in a view whose slot 20 carries the warning marker.
class MixedViewTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        installFaceSubstitutions();
        storeMixedViewDrawing(*doc);
        view = std::make_unique<CPlandraxView>(*doc, host, 1);
        view->options.dupSlot = 20;
    }

    std::unique_ptr<CPlandraxView> view;
};

} // namespace plandrax
