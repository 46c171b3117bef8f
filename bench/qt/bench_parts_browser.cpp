// Benchmarks of the parts browser over a folder of 500 parts: walking the folder, and the first
// full grid a user waits for (the walk, every shown part read and its thumbnail painted).
#include "bench/qt/run_benchmarks.h"
#include "display/qt/text_font_resolver.h"
#include "files/parts_browser.h"
#include "platform/qt/painter_surface.h"
#include "platform/scripted_host.h"
#include "tests/support/figures.h"
#include "tests/support/part_files.h"

#include <benchmark/benchmark.h>
#include <filesystem>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace plandrax {
namespace {

constexpr int PartCount = 500;
constexpr int FiguresPerPart = 40;

// A folder of 500 parts of 40 figures of every kind, in ten subfolders; made once.
const std::string& partsFolder() {
    static const std::string folder = [] {
        const auto root = std::filesystem::temp_directory_path() / "plandrax-bench-parts";
        std::filesystem::remove_all(root);
        for (int p = 0; p < PartCount; ++p) {
            std::vector<Figure> figures;
            for (int i = 0; i < FiguresPerPart; ++i) {
                figures.push_back(
                    sampleFigure(FigureKind(1 + (p + i) % 7), p * FiguresPerPart + i));
            }
            const auto name =
                "group" + std::to_string(p % 10) + "/part" + std::to_string(p) + ".plb";
            writePartFile(root / name, partFields(std::move(figures)));
        }
        return root.string();
    }();
    return folder;
}

void BM_PartsTree(benchmark::State& state) {
    const std::string root = partsFolder();
    for (auto _ : state) {
        const PartsTree tree = buildPartsTree(root);
        benchmark::DoNotOptimize(tree.entries.data());
    }
}
BENCHMARK(BM_PartsTree)->Unit(benchmark::kMillisecond);

void BM_PartsFirstGrid(benchmark::State& state) {
    std::string root = partsFolder();
    ScriptedHost host;
    QImage image(PartsBrowser::DefaultClientWidth, PartsBrowser::DefaultClientHeight,
                 QImage::Format_RGB32);
    for (auto _ : state) {
        PartsBrowser browser(host, root);
        browser.buildTree();
        browser.setClient(image.width(), image.height());
        image.fill(Qt::lightGray);
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
        surface.setScreenMapping(100, 0, 0);
        browser.paintGrid(surface, {240, 240, 240});
    }
}
BENCHMARK(BM_PartsFirstGrid)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace plandrax

int main(int argc, char** argv) {
    return plandrax::runOffscreenBenchmarks(argc, argv);
}
