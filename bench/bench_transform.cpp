// Benchmarks of the transformations of a full selection: a rotation and a scale of 9999
// selected figures of every kind about the pivot, and the commit that stores them all.
#include "edit/transform_selection.h"
#include "model/document.h"
#include "model/figure_codec.h"
#include "model/program_state.h"
#include "platform/scripted_host.h"
#include "tests/support/figures.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <numbers>

namespace plandrax {
namespace {

ProgramState program;

// A drawing of 9999 stored figures, all of them selected, the pivot amid them.
std::unique_ptr<CPlandraxDoc> fullySelected(ScriptedHost& host) {
    setDefaults(program);
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    doc->newDrawing();
    storeSampleFigures(*doc, TGMAX);
    for (int32_t i = 0; i < TGMAX; ++i) {
        Figure f = sampleFigure(FigureKind(1 + i % 7), i);
        f.slot = i;
        f.pinkMask = PinkAll;
        doc->working.selection[size_t(i)] = f;
    }
    doc->working.selectionCount = TGMAX;
    doc->pointer.pivotX = 1350;
    doc->pointer.pivotY = 1000;
    return doc;
}

// A quarter turn: every arc turns without the tilted-ellipse message.
void BM_RotateFullSelection(benchmark::State& state) {
    ScriptedHost host;
    auto doc = fullySelected(host);
    for (auto _ : state) {
        rotateSelection(*doc, std::numbers::pi / 2);
        benchmark::DoNotOptimize(doc->working.selection[0]);
    }
}
BENCHMARK(BM_RotateFullSelection)->Unit(benchmark::kMicrosecond);

// Doubling and halving in turn, so that the figures keep their size over the iterations.
void BM_ScaleFullSelection(benchmark::State& state) {
    ScriptedHost host;
    auto doc = fullySelected(host);
    bool larger = true;
    for (auto _ : state) {
        scaleSelection(*doc, larger ? 2.0 : 0.5);
        larger = !larger;
        benchmark::DoNotOptimize(doc->working.selection[0]);
    }
}
BENCHMARK(BM_ScaleFullSelection)->Unit(benchmark::kMicrosecond);

// The commit after a rotation: 9999 figures encoded, compared and journalled. Each iteration
// turns the selection first (untimed), so that every figure has changed.
void BM_CommitRotatedFullSelection(benchmark::State& state) {
    ScriptedHost host;
    auto doc = fullySelected(host);
    for (auto _ : state) {
        state.PauseTiming();
        rotateSelection(*doc, std::numbers::pi / 2);
        state.ResumeTiming();
        benchmark::DoNotOptimize(doc->rikset());
    }
}
BENCHMARK(BM_CommitRotatedFullSelection)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace plandrax

BENCHMARK_MAIN();
