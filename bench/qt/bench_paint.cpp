// Benchmarks of the view's paint: the whole paint of a full A2 drawing onto an image, the
// repaints a user waits for, the coverage map rebuild alone, and the map clear. `--write-sample
// FILE` writes that drawing.
#include "bench/qt/run_benchmarks.h"
#include "display/cover_trace.h"
#include "display/plandrax_view.h"
#include "display/qt/text_font_resolver.h"
#include "display/qt/view_image.h"
#include "files/drawing_file.h"
#include "files/safe_save.h"
#include "interaction/view_commands.h"
#include "model/figure_codec.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "platform/qt/painter_surface.h"
#include "platform/scripted_host.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <iostream>
#include <memory>
#include <numbers>
#include <random>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace plandrax {
namespace {

// The settings every drawing of these runs reads.
ProgramState program;

// One figure of a mixed drawing: lines of every type, boxes (some hatched), circles, arcs,
// wave lines, dimensions and about one text in ten.
Figure mixedFigure(std::mt19937& random, int32_t i) {
    std::uniform_int_distribution<int32_t> x(100, 5700), y(100, 4000), d(20, 200);
    Figure f;
    const int32_t pick = i % 10;
    f.kind = pick == 0   ? KindText
             : pick <= 4 ? KindLine
             : pick <= 6 ? KindLwPolyline
             : pick == 7 ? KindCircle
             : pick == 8 ? KindArc
                         : (i % 20 == 9 ? KindDimension : KindSpline);
    f.x1 = x(random), f.y1 = y(random);
    const int32_t w = d(random), h = d(random);
    f.x2 = f.x1 + w, f.y2 = f.y1 + (f.kind == KindLine ? h - 200 : h);
    f.x3 = f.x1 + w, f.y3 = f.y1 + h + 100;
    f.x4 = f.x1, f.y4 = f.y1 + h;
    f.lineWidth = i % 7 == 0 ? 3 : 1;
    f.lineType = f.kind == KindText ? 10 : 1 + i % 5;
    f.size = f.kind == KindText ? 25 + i % 30 : w / 2;
    f.pattern = f.kind == KindLwPolyline && i % 3 == 0 ? 0x1001 + 256 * (1 + i % 6) : 0;
    f.angle1 = f.kind == KindArc ? 0.3 : 0;
    f.angle2 = f.kind == KindArc ? 2.5 : 1;
    if (f.kind == KindLwPolyline) {
        f.x2 = f.x1 + w, f.y2 = f.y1, f.x3 = f.x1 + w, f.y3 = f.y1 + h, f.x4 = f.x1,
        f.y4 = f.y1 + h;
    }
    if (f.kind == KindDimension) {
        f.x3 = f.x1, f.y3 = f.y1 + 100, f.x4 = f.x1 + w / 2, f.y4 = f.y1 + 120, f.text = "#";
    }
    if (f.kind == KindText) {
        f.pattern = 1;
        f.text = "\x90\x7d\x96\xca\x82\xcc\x95\xb6\x8e\x9a No."; // 図面の文字
        f.text += std::to_string(i);
    }
    return f;
}

std::unique_ptr<CPlandraxDoc> sampleDrawing(ScriptedHost& host) {
    setDefaults(program);
    auto doc = std::make_unique<CPlandraxDoc>(host, program);
    doc->sheet.paperKind = 4; // A2 landscape
    doc->sheet.sheetWidth = 5940;
    doc->sheet.sheetHeight = 4200;
    std::mt19937 random(4);
    for (int32_t i = 0; i < PLOTMAX; ++i) {
        Figure f = mixedFigure(random, i);
        doc->drawing.figureTexts[size_t(i)] = encodeFigure(f, false);
        doc->drawing.slotGroup[size_t(i)] = 0;
    }
    doc->drawing.figureCount = PLOTMAX;
    doc->viewState.viewReady = 1;
    return doc;
}

struct Fixture {
    ScriptedHost host;
    std::unique_ptr<CPlandraxDoc> doc = sampleDrawing(host);
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_FullPaintA2OntoFullHd(benchmark::State& state) {
    CPlandraxDoc& doc = *fixture().doc;
    QImage image(1920, 1080, QImage::Format_RGB32);
    const ViewPlace fitted =
        fitWholeSheet({doc.sheet.sheetWidth, doc.sheet.sheetHeight}, {1920, 1080});
    auto view = std::make_unique<CPlandraxView>(doc, fixture().host);
    view->setPlace(fitted);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), rawFontFor);
        view->OnDraw(surface);
    }
    state.counters["zoom"] = fitted.zoom;
}
BENCHMARK(BM_FullPaintA2OntoFullHd)->Unit(benchmark::kMillisecond);

// What a user feels, on a 10000-figure A2 drawing in a 1920 x 1080 view: the repaint as the
// view's widget does it (its back buffer made white and the whole paint), after a zoom step, after
// a scroll, after moving one figure, and the first paint after opening. The map's update runs on a
// worker beside and after the paint; the map benchmarks time the paint and that update.
constexpr Extent fullHd{1920, 1080};

void repaint(CPlandraxView& view, QImage& image) {
    paintViewImage(view, QSize(int(fullHd.width), int(fullHd.height)), image);
}

struct UserView {
    ScriptedHost host;
    std::unique_ptr<CPlandraxDoc> doc = sampleDrawing(host);
    CPlandraxView view{*doc, host};
    QImage image;
    ViewPlace fitted = fitWholeSheet({doc->sheet.sheetWidth, doc->sheet.sheetHeight}, fullHd);

    UserView() {
        view.setPlace(fitted);
        repaint(view, image);
        doc->viewState.coverMap.waitBuilt();
    }
};

void BM_RepaintAfterZoomStep(benchmark::State& state) {
    UserView user;
    const ViewPlace in = zoomIn(user.fitted, fullHd);
    bool zoomedIn = false;
    for (auto _ : state) {
        zoomedIn = !zoomedIn;
        user.view.setPlace(zoomedIn ? in : user.fitted);
        repaint(user.view, user.image);
    }
    state.counters["zoomIn"] = in.zoom;
}
BENCHMARK(BM_RepaintAfterZoomStep)->Unit(benchmark::kMillisecond);

void BM_RepaintAfterScroll(benchmark::State& state) {
    UserView user;
    const ViewPlace in = zoomIn(user.fitted, fullHd);
    const Extent sheet{user.doc->sheet.sheetWidth, user.doc->sheet.sheetHeight};
    user.view.setPlace(in);
    bool forward = false;
    for (auto _ : state) {
        forward = !forward;
        const ScrollCode code = forward ? ScrollCode::PageForward : ScrollCode::PageBack;
        user.view.setPlace(horizontalScroll(user.view.place(), code, 0, sheet).view);
        repaint(user.view, user.image);
    }
}
BENCHMARK(BM_RepaintAfterScroll)->Unit(benchmark::kMillisecond);

// The repaint of a close-up: one sheet unit a pixel, about a tenth of the sheet in the view,
// where the figures outside it are not drawn.
void BM_RepaintCloseUp(benchmark::State& state) {
    UserView user;
    user.view.setPlace({100, 2000, 1500});
    for (auto _ : state) {
        repaint(user.view, user.image);
    }
}
BENCHMARK(BM_RepaintCloseUp)->Unit(benchmark::kMillisecond);

// Moves figure `slot` by `dx` and commits it, journal included, as a drag and its commit do.
void moveFigure(CPlandraxDoc& doc, int32_t slot, int32_t dx) {
    doc.mpara(slot);
    doc.working.current.x1 += dx;
    doc.working.current.x2 += dx;
    doc.working.selection[0] = doc.working.current;
    doc.working.selectionCount = 1;
    doc.rikset();
    doc.clearSelection();
}

// Figures spread over the whole table, so that the map is updated from every depth.
int32_t movedSlot(int64_t step) {
    return int32_t(step * 7919 % PLOTMAX);
}

void BM_RepaintAfterMovingOneFigure(benchmark::State& state) {
    UserView user;
    int64_t step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        user.doc->viewState.coverMap.waitBuilt(); // the user is slower than the map
        ++step;
        moveFigure(*user.doc, movedSlot(step), step % 2 == 0 ? 10 : -10);
        state.ResumeTiming();
        repaint(user.view, user.image);
    }
}
BENCHMARK(BM_RepaintAfterMovingOneFigure)->Unit(benchmark::kMillisecond);

// The same repaint until the map is up to date again.
void BM_MapUpdateAfterMovingOneFigure(benchmark::State& state) {
    UserView user;
    int64_t step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++step;
        moveFigure(*user.doc, movedSlot(step), step % 2 == 0 ? 10 : -10);
        state.ResumeTiming();
        repaint(user.view, user.image);
        user.doc->viewState.coverMap.waitBuilt();
    }
}
BENCHMARK(BM_MapUpdateAfterMovingOneFigure)->Unit(benchmark::kMillisecond);

// A drawing just opened: a new document read from the drawing file, its first paint with the
// allocation of the map, and (the map benchmark) until the map is built.
void firstPaints(benchmark::State& state, bool untilMapBuilt) {
    ScriptedHost host;
    const std::string bytes = writeDrawing(*fixture().doc, "sample.plc");
    QImage image;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CPlandraxDoc>(host, program);
        readDrawing(*doc, bytes, "sample.plc");
        doc->viewState.viewReady = 1;
        auto view = std::make_unique<CPlandraxView>(*doc, host);
        view->setPlace(fitWholeSheet({doc->sheet.sheetWidth, doc->sheet.sheetHeight}, fullHd));
        state.ResumeTiming();
        repaint(*view, image);
        if (untilMapBuilt) {
            doc->viewState.coverMap.waitBuilt();
        }
        state.PauseTiming();
        view.reset();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_FirstPaintAfterOpening(benchmark::State& state) {
    firstPaints(state, false);
}
BENCHMARK(BM_FirstPaintAfterOpening)->Unit(benchmark::kMillisecond);

void BM_FirstMapAfterOpening(benchmark::State& state) {
    firstPaints(state, true);
}
BENCHMARK(BM_FirstMapAfterOpening)->Unit(benchmark::kMillisecond);

void BM_CoverMapRebuild(benchmark::State& state) {
    CPlandraxDoc& doc = *fixture().doc;
    Figure record;
    int64_t cells = 0;
    CoverTracer tracer;
    for (auto _ : state) {
        cells = 0;
        startTracing(tracer, doc.viewState.coverMap, doc.sheet.sheetWidth, doc.sheet.sheetHeight);
        for (int32_t slot = 0; slot < doc.drawing.figureCount; ++slot) {
            decodeFigure(doc.drawing.figureTexts[size_t(slot)], record);
            record.slot = slot;
            tracer.paintedCells = 100;
            traceFigureOf(tracer, doc.drawing.figureTexts, record);
            cells +=
                record.kind == KindText || record.kind == KindDimension ? 0 : tracer.paintedCells;
        }
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_CoverMapRebuild)->Unit(benchmark::kMillisecond);

// Decoding alone, the share of the rebuild that the paint needs anyway.
void BM_DecodeEverySlot(benchmark::State& state) {
    CPlandraxDoc& doc = *fixture().doc;
    Figure record;
    for (auto _ : state) {
        for (int32_t slot = 0; slot < doc.drawing.figureCount; ++slot) {
            benchmark::DoNotOptimize(decodeFigure(doc.drawing.figureTexts[size_t(slot)], record));
        }
    }
}
BENCHMARK(BM_DecodeEverySlot)->Unit(benchmark::kMillisecond);

void BM_ClearCoverMapA2(benchmark::State& state) {
    CoverMap& map = fixture().doc->viewState.coverMap;
    for (auto _ : state) {
        clearCoverMap(map, 5940, 4200);
        benchmark::DoNotOptimize(map.read(1, 0));
    }
}
BENCHMARK(BM_ClearCoverMapA2)->Unit(benchmark::kMillisecond);

int writeSample(const char* path) {
    std::string bytes = writeDrawing(*fixture().doc, path);
    if (const auto failure = safeSave(path, bytes)) {
        std::cerr << *failure << "\n";
        return 1;
    }
    return 0;
}

} // namespace
} // namespace plandrax

int main(int argc, char** argv) {
    return plandrax::runOffscreenBenchmarks(argc, argv, [argc, argv]() -> std::optional<int> {
        if (argc == 3 && std::strcmp(argv[1], "--write-sample") == 0) {
            return plandrax::writeSample(argv[2]);
        }
        return std::nullopt;
    });
}
