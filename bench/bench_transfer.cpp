// Benchmarks of copy and paste: 9999 figures in 300 groups, ten of them nested in an eleventh,
// written to the transfer file with the clipboard picture's extent, and pasted into a drawing.
#include "display/plandrax_view.h"
#include "files/transfer_file.h"
#include "interaction/clipboard_commands.h"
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

// A host that takes the clipboard picture without drawing it: the desktop draws it.
class BenchHost : public ScriptedHost {
public:
    void putClipboardPicture(const ClipboardPicture&) override {}
};

// 9999 figures; groups 1..299 hold 33 figures each (the last 132 figures stay loose) and group
// 300 holds groups 1..10. Every figure is selected.
std::unique_ptr<CPlandraxDoc> copiedDrawing(Host& host) {
    setDefaults(program);
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    doc->newDrawing();
    constexpr int32_t Figures = TGMAX;
    storeSampleFigures(*doc, Figures);
    for (int32_t g = 1; g < 300; ++g) {
        for (int32_t m = 0; m < 33; ++m) {
            appendMember(doc->drawing.groupMembers[g], (g - 1) * 33 + m);
        }
    }
    for (int32_t h = 1; h <= 10; ++h) {
        appendMember(doc->drawing.groupMembers[300], GroupIdBase + h);
    }
    doc->drawing.groupCount = 301;
    doc->rebuildSlotGroups();
    for (int32_t s = 0; s < Figures; ++s) {
        if (doc->drawing.slotGroup[s] == 0 || s == 0 ||
            doc->drawing.slotGroup[s] != doc->drawing.slotGroup[s - 1]) {
            doc->selectById(doc->selectionId(s));
        }
    }
    return doc;
}

void BM_CopyFigures(benchmark::State& state) {
    BenchHost host;
    auto doc = copiedDrawing(host);
    CPlandraxView view(*doc, host);
    const std::string path = *transferPath();
    for (auto _ : state) {
        copyCommand(view);
    }
    state.counters["figures"] = doc->working.selectionCount;
}
BENCHMARK(BM_CopyFigures)->Unit(benchmark::kMillisecond);

void BM_PasteFigures(benchmark::State& state) {
    BenchHost host;
    auto source = copiedDrawing(host);
    const std::string path = *transferPath();
    writeTransfer(*source, path, false);
    source.reset();
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CPlandraxDoc>(host, program);
        state.ResumeTiming();
        readTransfer(*doc, path);
        benchmark::DoNotOptimize(doc->drawing.figureCount);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteFigures)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace plandrax

BENCHMARK_MAIN();
