// Benchmarks of the document: open and save of a full drawing, a big undo step, every slot
// decoded.
#include "files/drawing_file.h"
#include "files/safe_save.h"
#include "model/document.h"
#include "model/figure_codec.h"
#include "model/program_state.h"
#include "platform/scripted_host.h"
#include "tests/support/figures.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace plandrax {
namespace {

// The settings every drawing of these runs reads.
ProgramState program;

// A drawing of 10000 figures of every kind and 300 groups of ten figures.
std::unique_ptr<CPlandraxDoc> fullDrawing(ScriptedHost& host) {
    setDefaults(program);
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    doc->newDrawing();
    storeSampleFigures(*doc, PLOTMAX);
    for (int32_t g = 1; g <= 300; ++g) {
        for (int32_t m = 0; m < 10; ++m) {
            // Group g starts at slot g * 30 and takes ten: group 1 holds slots 30 to 39, group 300
            // holds 9000 to 9009. The stride is larger than the member count, so no slot lands in
            // two groups.
            appendMember(doc->drawing.groupMembers[g], g * 30 + m);
        }
        doc->drawing.groupState[g] = 0;
    }
    // One past the highest group number, because the groups are numbered from 1: 300 groups give
    // 301.
    doc->drawing.groupCount = 301;
    doc->rebuildSlotGroups();
    return doc;
}

void BM_OpenDrawing(benchmark::State& state) {
    ScriptedHost host;
    // The source drawing is a temporary that ends with this statement; only its bytes go on.
    // Building it also sets the defaults in program, which the documents in the loop are given.
    const std::string bytes = writeDrawing(*fullDrawing(host), "full.plc");
    for (auto _ : state) {
        // Construction here and destruction below run with the clock stopped, so the measured time
        // is that of readDrawing.
        state.PauseTiming();
        auto doc = std::make_unique<CPlandraxDoc>(host, program);
        state.ResumeTiming();
        readDrawing(*doc, bytes, "full.plc");
        benchmark::DoNotOptimize(doc->drawing.figureCount);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_OpenDrawing)->Unit(benchmark::kMillisecond);

void BM_WriteDrawing(benchmark::State& state) {
    ScriptedHost host;
    auto doc = fullDrawing(host);
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeDrawing(*doc, "full.plc"));
    }
}
BENCHMARK(BM_WriteDrawing)->Unit(benchmark::kMillisecond);

// The whole save: the bytes, a temporary file flushed to disk and renamed over the target.
void BM_SaveDrawingFile(benchmark::State& state) {
    ScriptedHost host;
    auto doc = fullDrawing(host);
    const std::string path =
        (std::filesystem::temp_directory_path() / "plandrax-bench-save.plc").string();
    for (auto _ : state) {
        benchmark::DoNotOptimize(safeSave(path, writeDrawing(*doc, path)));
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveDrawingFile)->Unit(benchmark::kMillisecond);

// One commit that changes every figure: one undo step of 10000 text-change records.
std::unique_ptr<CPlandraxDoc> drawingWithBigStep(ScriptedHost& host) {
    auto doc = fullDrawing(host);
    for (int32_t s = 0; s < TGMAX; ++s) {
        // mpara decodes slot s into working.current. Shifting x1 by 10 makes the figure differ
        // from its stored text, and the copy put into the selection is what rikset commits below.
        doc->mpara(s);
        doc->working.current.x1 += 10;
        doc->working.selection[s] = doc->working.current;
    }
    // The loop stops before slot TGMAX, so the last figure is changed here, and only then is the
    // count set to cover the whole table.
    doc->mpara(TGMAX);
    doc->working.current.x1 += 10;
    doc->working.selection[TGMAX] = doc->working.current;
    doc->working.selectionCount = PLOTMAX;
    doc->rikset();
    doc->working.selectionCount = 0;
    return doc;
}

void BM_UndoBigStep(benchmark::State& state) {
    ScriptedHost host;
    auto doc = drawingWithBigStep(host);
    for (auto _ : state) {
        doc->undo();
        // The untimed redo applies the step again, so that each iteration undoes the same one. The
        // ticks move on by 1000 after the undo and after the redo, so two successive commands do
        // not meet the same tick value.
        state.PauseTiming();
        host.ticks += 1000;
        doc->redo();
        host.ticks += 1000;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoBigStep)->Unit(benchmark::kMillisecond);

void BM_RedoBigStep(benchmark::State& state) {
    ScriptedHost host;
    auto doc = drawingWithBigStep(host);
    for (auto _ : state) {
        // The drawing arrives with the step applied, so it has to be undone, untimed, before there
        // is anything to redo.
        state.PauseTiming();
        doc->undo();
        host.ticks += 1000;
        state.ResumeTiming();
        doc->redo();
        host.ticks += 1000;
    }
}
BENCHMARK(BM_RedoBigStep)->Unit(benchmark::kMillisecond);

void BM_DecodeEverySlot(benchmark::State& state) {
    ScriptedHost host;
    auto doc = fullDrawing(host);
    for (auto _ : state) {
        for (int32_t s = 0; s < doc->drawing.figureCount; ++s) {
            benchmark::DoNotOptimize(doc->mpara(s));
        }
    }
}
BENCHMARK(BM_DecodeEverySlot)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace plandrax

BENCHMARK_MAIN();
