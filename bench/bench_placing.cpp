// Benchmarks of placing: a figure placed into a drawing of 9999 figures (commit, journal and
// the repaint request), and the summary of 9999 selected figures.
#include "display/plandrax_view.h"
#include "edit/selection_summary.h"
#include "interaction/placing.h"
#include "model/document.h"
#include "model/figure_codec.h"
#include "model/program_state.h"
#include "platform/scripted_host.h"
#include "tests/support/figures.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace plandrax {
namespace {

ProgramState program;

std::unique_ptr<CPlandraxDoc> drawingOf(ScriptedHost& host, int32_t figures) {
    setDefaults(program);
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    doc->newDrawing();
    // The count may be 0: the summary benchmark starts from an empty drawing and fills the
    // selection itself.
    storeSampleFigures(*doc, figures);
    doc->viewState.zoom = 250;
    return doc;
}

void BM_PlaceIntoFullDrawing(benchmark::State& state) {
    ScriptedHost host;
    auto doc = drawingOf(host, TGMAX);
    CPlandraxView view(*doc, host);
    int64_t repaints = 0;
    doc->addView([&repaints] { ++repaints; });
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration has to start from the same state, so the selection is emptied and the
        // figure placed last is dropped from the count. With the count back at 9999 the next
        // figure goes into slot 9999; without this the table would already be full on the second
        // iteration.
        doc->working.selectionCount = 0;
        doc->drawing.figureCount = TGMAX; // the last slot again
        state.ResumeTiming();
        placeFigure(view, PlaceLineRight, {800, 600}, nullptr);
    }
    benchmark::DoNotOptimize(repaints);
}
BENCHMARK(BM_PlaceIntoFullDrawing)->Unit(benchmark::kMicrosecond);

void BM_SummariseFullSelection(benchmark::State& state) {
    ScriptedHost host;
    auto doc = drawingOf(host, 0);
    for (int32_t i = 0; i < TGMAX; ++i) {
        // The records go straight into the selection without being stored in the drawing, so the
        // summary is measured on the selected figures alone, with the seven kinds in turn.
        doc->working.selection[size_t(i)] = sampleFigure(FigureKind(1 + i % 7), i);
    }
    doc->working.selectionCount = TGMAX;
    for (auto _ : state) {
        summariseSelection(*doc);
        benchmark::DoNotOptimize(doc->working.summary);
    }
}
BENCHMARK(BM_SummariseFullSelection)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace plandrax

BENCHMARK_MAIN();
