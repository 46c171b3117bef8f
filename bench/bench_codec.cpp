// Benchmarks of the figure codec: each kind decoded and encoded, and a whole table decoded.
#include "model/figure_codec.h"
#include "tests/support/figures.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace plandrax {
namespace {

void BM_DecodeKind(benchmark::State& state) {
    Figure f = sampleFigure(FigureKind(state.range(0)), 7);
    const std::string text = encodeFigure(f, false);
    Figure out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeFigure(text, out));
    }
}
// DenseRange includes both ends, so this registers seven runs, one for each kind number from 1 to
// 7, which the function reads back through state.range(0).
BENCHMARK(BM_DecodeKind)->DenseRange(1, 7);

void BM_EncodeKind(benchmark::State& state) {
    Figure f = sampleFigure(FigureKind(state.range(0)), 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeFigure(f, false));
    }
}
BENCHMARK(BM_EncodeKind)->DenseRange(1, 7);

void BM_DecodeTable10000(benchmark::State& state) {
    std::vector<std::string> table;
    for (int32_t i = 0; i < 10000; ++i) {
        // The kind cycles with the index: 0 gives 1, 6 gives 7 and 7 gives 1 again, so the kinds
        // are spread evenly through the table.
        Figure f = sampleFigure(FigureKind(1 + i % 7), i);
        table.push_back(encodeFigure(f, false));
    }
    Figure out;
    // One iteration decodes the whole table, so the reported time is for 10000 figures.
    for (auto _ : state) {
        for (const std::string& text : table) {
            benchmark::DoNotOptimize(decodeFigure(text, out));
        }
    }
}
BENCHMARK(BM_DecodeTable10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace plandrax

BENCHMARK_MAIN();
