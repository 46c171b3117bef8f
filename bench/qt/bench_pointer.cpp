// Benchmarks of the pointer over a drawing of 10000 figures: the key point search of one
// pointer move, the rectangle scan, and one drag step of a selected figure with the overlay
// drawn over the kept picture, as the view's paint event does.
#include "bench/qt/run_benchmarks.h"
#include "display/plandrax_view.h"
#include "display/qt/text_font_resolver.h"
#include "interaction/key_point_search.h"
#include "interaction/pointer_events.h"
#include "interaction/rectangle_selection.h"
#include "model/figure_codec.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "platform/qt/painter_surface.h"
#include "platform/scripted_host.h"
#include "tests/support/figures.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace plandrax {
namespace {

constexpr int32_t clientWidth = 1920;
constexpr int32_t clientHeight = 1080;

struct Fixture {
    ProgramState program;
    ScriptedHost host;
    std::unique_ptr<CPlandraxDoc> doc;
    std::unique_ptr<CPlandraxView> view;
    QImage picture{clientWidth, clientHeight, QImage::Format_RGB32};

    Fixture() {
        setDefaults(program);
        doc = std::make_unique<CPlandraxDoc>(host, program);
        doc->sheet.paperKind = 4; // A2 landscape
        doc->sheet.sheetWidth = 5940;
        doc->sheet.sheetHeight = 4200;
        for (int32_t i = 0; i < PLOTMAX; ++i) {
            Figure f = sampleFigure(FigureKind(1 + i % 7), i);
            f.x1 += (i * 17) % 3000;
            doc->drawing.figureTexts[size_t(i)] = encodeFigure(f, false);
            doc->drawing.slotGroup[size_t(i)] = 0;
        }
        doc->drawing.figureCount = PLOTMAX;
        doc->viewState.viewReady = 1;
        view = std::make_unique<CPlandraxView>(*doc, host);
        view->setPlace(fitWholeSheet({doc->sheet.sheetWidth, doc->sheet.sheetHeight},
                                     {clientWidth, clientHeight}));
        paint();
    }
    // The whole paint onto the kept picture, which also builds the map and the handles.
    void paint() {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        PainterSurface surface(painter, picture.width(), picture.height(), rawFontFor);
        view->OnDraw(surface);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The pointer's path over the sheet as a user moves it: steps of a few pixels in a slowly
// turning direction, fixed from run to run.
std::vector<Point> pointerPath(int count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> turn(-1, 1);
    Point at{500, 500};
    int32_t dx = 9, dy = 4;
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        dx = std::clamp(dx + 3 * turn(random), -15, 15);
        dy = std::clamp(dy + 3 * turn(random), -15, 15);
        at = {std::clamp(at.x + dx, 0, 5939), std::clamp(at.y + dy, 0, 4199)};
        points.push_back(at);
    }
    return points;
}

// Pointer positions spread over the sheet, fixed from run to run.
std::vector<Point> pointerPositions(int count) {
    std::mt19937 random(13);
    std::uniform_int_distribution<int32_t> x(0, 5939), y(0, 4199);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        points.push_back({x(random), y(random)});
    }
    return points;
}

void BM_FindKeyPointPerMove(benchmark::State& state) {
    Fixture& f = fixture();
    const int32_t reach = pointerReach(f.doc->viewState.zoom, f.doc->viewState.originX, 0);
    const std::vector<Point> points = pointerPath(4096);
    size_t i = 0;
    int64_t found = 0;
    for (auto _ : state) {
        const Point p = points[i++ % points.size()];
        const auto hit = findKeyPoint(f.doc->viewState.coverMap, p.x, p.y, reach);
        found += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["reach"] = reach;
    state.counters["found"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindKeyPointPerMove)->Unit(benchmark::kMicrosecond);

// The worst case of the search: nothing within reach, so every one of its cells is read.
void BM_FindKeyPointNothingNear(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(findKeyPoint(f.doc->viewState.coverMap, 5800, 4100, 200));
    }
}
BENCHMARK(BM_FindKeyPointNothingNear)->Unit(benchmark::kMicrosecond);

// A click: every live slot decoded and tested in crossing mode.
void BM_SelectByRectangleClick(benchmark::State& state) {
    Fixture& f = fixture();
    const std::vector<Point> points = pointerPositions(256);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(selectByRectangle(*f.doc, clickBox(points[i++ % points.size()])));
        state.PauseTiming();
        f.doc->clearSelection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectByRectangleClick)->Unit(benchmark::kMillisecond);

// A band over a quarter of the sheet dragged to the left: every figure it touches is selected.
void BM_SelectByRectangleBand(benchmark::State& state) {
    Fixture& f = fixture();
    int32_t selected = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(selectByRectangle(*f.doc, {2970, 2100, 0, 0}));
        selected = f.doc->working.selectionCount;
        state.PauseTiming();
        f.doc->clearSelection();
        state.ResumeTiming();
    }
    state.counters["selected"] = selected;
}
BENCHMARK(BM_SelectByRectangleBand)->Unit(benchmark::kMillisecond);

// One pointer move of a pivot drag of one selected figure and the overlay repaint that
// follows: the kept picture copied to the window's image and the moving figure drawn over it.
void BM_DragStepWithOverlay(benchmark::State& state) {
    Fixture& f = fixture();
    CPlandraxDoc& doc = *f.doc;
    doc.selectById(5000);
    f.paint(); // handles and pivot of the selection
    ViewPointer pointer{*f.view, {}};
    const Point pivot = f.view->handlePoints[4];
    const auto pixelOf = [&](Point p) {
        return PointerInput{(p.x - doc.viewState.originX) * 100 / doc.viewState.zoom,
                            clientHeight - (p.y - doc.viewState.originY) * 100 / doc.viewState.zoom,
                            0, true};
    };
    movePointer(pointer, {pixelOf(pivot).px, pixelOf(pivot).py, 0, false});
    pressLeft(pointer, pixelOf(pivot));
    f.paint(); // the press repaints without the grabbed figure
    QImage window(clientWidth, clientHeight, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        const Point to = pivot + Point{(step % 40) * 10, (step % 40) * 5};
        ++step;
        movePointer(pointer, pixelOf(to));
        QPainter painter(&window);
        painter.drawImage(0, 0, f.picture);
        PainterSurface surface(painter, window.width(), window.height(), rawFontFor);
        f.view->prepareSurface(surface);
        paintPointerOverlay(pointer, surface);
    }
    releaseLeft(pointer, pixelOf(pivot));
    doc.clearSelection();
}
BENCHMARK(BM_DragStepWithOverlay)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace plandrax
int main(int argc, char** argv) {
    return plandrax::runOffscreenBenchmarks(argc, argv);
}
