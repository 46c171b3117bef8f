// Tests of the map rebuild on a worker: the same cells and tiny flags as tracing in turn.
#include "display/map_rebuild.h"
#include "tests/support/document_fixture.h"
#include "tests/support/map_cells.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Traces 600 boxes and lines into the cover map one after another, then lets MapRebuild do the
// same work and expects equal cells and tiny flags. Each figure's slot is its index, which ties
// its text to its flag. Both ways write to the same document, so the first result is copied out
// before the rebuild starts.
class MapRebuildTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc->sheet.sheetWidth = 2970;
        doc->sheet.sheetHeight = 2100;
        doc->viewState.tinyThreshold = 40;
        for (int32_t i = 0; i < 600; ++i) {
            Figure f = i % 3 == 0 ? box(7 * i % 2900, 11 * i % 2000, 5 + i % 90)
                                  : line(13 * i % 2900, 3 * i % 2000, 17 * i % 2900, 5 * i % 2100);
            f.slot = i;
            figures.push_back(f);
        }
    }

    // The map's cells and the tiny flags of the figures.
    std::pair<MapCells, std::vector<uint8_t>> result() const {
        // Only the first 600 flags belong to figures, and the test's fill(7) also writes to any
        // beyond them.
        return std::make_pair(
            sheetCells(doc->viewState.coverMap, doc->sheet.sheetWidth, doc->sheet.sheetHeight),
            std::vector<uint8_t>(doc->viewState.tinyFlag.begin(),
                                 doc->viewState.tinyFlag.begin() + 600));
    }

    std::vector<Figure> figures;
};

TEST_F(MapRebuildTest, TracesQueuedFiguresAsTracingInTurnDoes) {
    for (Figure& f : figures) {
        doc->drawing.figureTexts[size_t(f.slot)] = encodeFigure(f, false);
    }
    CoverTracer tracer;
    startTracing(tracer, doc->viewState.coverMap, doc->sheet.sheetWidth, doc->sheet.sheetHeight);
    for (const Figure& f : figures) {
        // 100 is above the threshold of 40, so a trace that left the counter alone would not be
        // flagged as tiny.
        tracer.paintedCells = 100;
        traceFigureOf(tracer, doc->drawing.figureTexts, f);
        const int32_t cells = tracer.paintedCells;
        doc->viewState.tinyFlag[size_t(f.slot)] =
            cells > 0 && cells < doc->viewState.tinyThreshold ? 1 : 0;
    }
    const auto inTurn = result();
    // Without a single tiny figure, the flag comparison below would prove little.
    ASSERT_GT(std::count(inTurn.second.begin(), inTurn.second.end(), 1), 0);

    MapRebuild rebuild;
    for (int round = 0; round < 2; ++round) { // a second rebuild starts from a clear map
        // 7 is neither flag value, so a flag the rebuild fails to write shows up as a difference.
        doc->viewState.tinyFlag.fill(7);
        rebuild.start(*doc);
        for (const Figure& f : figures) {
            rebuild.add(traceArgsOf(f));
        }
        rebuild.finish();
        const auto rebuilt = result();
        EXPECT_TRUE(sameMap(inTurn.first, rebuilt.first, "round" + std::to_string(round)));
        EXPECT_EQ(rebuilt.second, inTurn.second) << round;
    }
}

} // namespace
} // namespace plandrax
