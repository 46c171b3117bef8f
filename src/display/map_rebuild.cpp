// The coverage map rebuilt on a worker thread while the view draws the same figures.
#include "display/map_rebuild.h"

#include <system_error>
#include <thread>

namespace plandrax {

MapRebuild::MapRebuild() : figures_(PLOTMAX) {}

MapRebuild::~MapRebuild() {
    stop();
}

void MapRebuild::stop() {
    closed_.store(true, std::memory_order_release);
    if (worker_.valid()) {
        worker_.wait();
    }
}

void MapRebuild::start(CPlandraxDoc& doc) {
    stop();
    worker_ = {};
    queued_.store(0, std::memory_order_relaxed);
    closed_.store(false, std::memory_order_relaxed);
    const auto work = [this, &doc] { trace(doc); };
    try {
        worker_ = std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        worker_ = std::async(std::launch::deferred, work); // no thread: traced when stopped
    }
}

void MapRebuild::add(const TraceArgs& figure) {
    const size_t next = queued_.load(std::memory_order_relaxed);
    if (next < figures_.size()) {
        figures_[next] = figure;
        queued_.store(next + 1, std::memory_order_release);
    }
}

void MapRebuild::finish() {
    stop();
    if (worker_.valid()) {
        worker_.get();
    }
}

void MapRebuild::trace(CPlandraxDoc& doc) {
    startTracing(tracer_, doc.coverMap, doc.sheetWidth, doc.sheetHeight);
    size_t done = 0;
    for (;;) {
        // Read the closing before the count, so that a figure queued before the close is seen.
        const bool closed = closed_.load(std::memory_order_acquire);
        const size_t queued = queued_.load(std::memory_order_acquire);
        for (; done < queued; ++done) {
            const TraceArgs& figure = figures_[done];
            tracer_.paintedCells = 100;
            traceFigure(tracer_, doc.figureTexts, figure.slot, figure.kind, figure.a);
            const int32_t cells = tracer_.paintedCells;
            const bool tiny = cells > 0 && cells < doc.tinyThreshold;
            doc.tinyFlag[size_t(figure.slot)] = tiny ? 1 : 0;
        }
        if (closed) {
            return;
        }
        std::this_thread::yield(); // the paint is drawing the next figure
    }
}

} // namespace plandrax
