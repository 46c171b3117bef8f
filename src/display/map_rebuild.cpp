// Keeping the coverage map up to date: rebuilt on a worker, and only from the first figure
// whose trace differs from the last rebuild's.
#include "display/map_rebuild.h"

#include <chrono>
#include <system_error>
#include <thread>

namespace plandrax {

MapRebuild::MapRebuild() : built_(&inputs_[0]), next_(&inputs_[1]) {}

MapRebuild::~MapRebuild() {
    stop();
    waitForWorker();
}

bool MapRebuild::workerDone() const {
    using namespace std::chrono_literals;
    return !worker_.valid() || (!deferred_ && worker_.wait_for(0s) == std::future_status::ready);
}

// Joins the worker; what it threw is kept for finish() or the next paint, and the next
// rebuild then starts from a clear map.
void MapRebuild::waitForWorker() {
    if (!worker_.valid()) {
        return;
    }
    try {
        worker_.get();
    } catch (...) {
        failure_ = std::current_exception();
        built_->sheetWidth = -1;
    }
}

bool MapRebuild::sameSheetAsBuilt() const {
    return next_->sheetWidth == built_->sheetWidth && next_->sheetHeight == built_->sheetHeight &&
           next_->tinyThreshold == built_->tinyThreshold;
}

void MapRebuild::start(CPlandraxDoc& doc) {
    stop();
    if (workerDone()) {
        waitForWorker();
    }
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
    doc_ = &doc;
    working_ = false;
    next_ = built_ == &inputs_[0] ? &inputs_[1] : &inputs_[0];
    next_->figures.resize(PLOTMAX);
    next_->count = 0;
    next_->sheetWidth = doc.sheet.sheetWidth;
    next_->sheetHeight = doc.sheet.sheetHeight;
    next_->tinyThreshold = doc.viewState.tinyThreshold;
    if (!sameSheetAsBuilt()) {
        startWorker(0, true);
    }
}

void MapRebuild::add(const TraceArgs& figure) {
    const bool slotted = doc_ && figure.slot >= 0 && figure.slot < PLOTMAX;
    add({figure, slotted ? crossingShapeOf(doc_->drawing.figureTexts[size_t(figure.slot)])
                         : CrossingShape{}});
}

void MapRebuild::add(const MapFigure& figure) {
    if (!doc_ || next_->count >= next_->figures.size()) {
        return;
    }
    const size_t i = next_->count;
    next_->figures[i] = figure;
    next_->count = i + 1;
    if (working_) {
        queued_.store(i + 1, std::memory_order_release);
    } else if (i >= built_->count || !(built_->figures[i] == figure)) {
        startWorker(i, false);
    }
}

void MapRebuild::stop() {
    if (!doc_) {
        return;
    }
    if (!working_ && next_->count != built_->count) {
        startWorker(next_->count, false); // fewer figures than the map holds
    }
    if (!working_) {
        refreshTinyFlags();
    }
    closed_.store(true, std::memory_order_release);
    doc_ = nullptr;
    if (deferred_) {
        waitForWorker();
    }
}

void MapRebuild::finish() {
    stop();
    waitForWorker();
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}

// The map is kept; the tiny flags are set again from the counts of its figures, in case
// someone else wrote them (the worker of an earlier paint with the same figures sets them
// itself).
void MapRebuild::refreshTinyFlags() {
    if (!workerDone()) {
        return;
    }
    waitForWorker();
    const size_t count = std::min(built_->count, tracer_.checkpoints.size());
    for (size_t i = 0; i < count; ++i) {
        const int32_t cells = tracer_.checkpoints[i].paintedCells;
        const bool tiny = cells > 0 && cells < built_->tinyThreshold;
        doc_->viewState.tinyFlag.setWhileBuilding(size_t(built_->figures[i].trace.slot),
                                                  tiny ? 1 : 0);
    }
}

// The worker starts on the figures collected so far, from figure `from` on (from a clear map
// with `clear`); it takes each later one as the paint adds it. The paint's inputs become the
// built ones, and the paint goes on filling them.
void MapRebuild::startWorker(size_t from, bool clear) {
    waitForWorker();
    clear = clear || !sameSheetAsBuilt();
    built_ = next_;
    working_ = true;
    queued_.store(next_->count, std::memory_order_relaxed);
    closed_.store(false, std::memory_order_relaxed);
    CPlandraxDoc& doc = *doc_;
    doc.viewState.coverMap.beginBuild();
    const auto work = [this, &doc, &next = *next_, from, clear] { trace(doc, next, from, clear); };
    deferred_ = false;
    try {
        worker_ = std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        worker_ = std::async(std::launch::deferred, work); // no thread: traced when stopped
        deferred_ = true;
    }
}

void MapRebuild::trace(CPlandraxDoc& doc, const Inputs& next, size_t from, bool clear) {
    struct EndBuild {
        CoverMap& map;
        ~EndBuild() { map.endBuild(); } // also when the tracing throws
    } ending{doc.viewState.coverMap};
    if (clear || !tracer_.map) {
        startTracing(tracer_, doc.viewState.coverMap, next.sheetWidth, next.sheetHeight);
        from = 0;
    } else {
        rewindTracing(tracer_, from);
    }
    tracer_.shapes.resize(PLOTMAX);
    traceQueued(doc, next, from);
}

void MapRebuild::traceQueued(CPlandraxDoc& doc, const Inputs& next, size_t from) {
    size_t done = from;
    for (;;) {
        // Read the closing before the count, so that a figure queued before the close is seen.
        const bool closed = closed_.load(std::memory_order_acquire);
        const size_t queued = queued_.load(std::memory_order_acquire);
        for (; done < queued; ++done) {
            const MapFigure& figure = next.figures[done];
            const auto slot = size_t(figure.trace.slot);
            checkpointTracing(tracer_);
            if (slot < tracer_.shapes.size()) {
                tracer_.shapes[slot] = {tracer_.rebuild, figure.stored};
            }
            tracer_.paintedCells = 100;
            traceFigure(tracer_, doc.drawing.figureTexts, figure.trace.slot, figure.trace.kind,
                        figure.trace.a);
            const int32_t cells = tracer_.paintedCells;
            tracer_.checkpoints.back().paintedCells = cells;
            const bool tiny = cells > 0 && cells < next.tinyThreshold;
            doc.viewState.tinyFlag.setWhileBuilding(slot, tiny ? 1 : 0);
        }
        if (closed) {
            return;
        }
        std::this_thread::yield(); // the paint is drawing the next figure
    }
}

} // namespace plandrax
