// Keeping the coverage map up to date: rebuilt on a worker, and only from the first figure
// whose trace differs from the last rebuild's.
#pragma once

#include "display/cover_trace.h"
#include "model/document.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <future>
#include <vector>

namespace plandrax {

// One figure as the map is made of it: its trace, and the stored shape that the crossing
// test reads for its slot.
struct MapFigure {
    TraceArgs trace;
    CrossingShape stored;
    bool operator==(const MapFigure&) const = default;
};

// This is the one place that decides when the map is rebuilt. A paint hands every figure it
// traces to add(), in order. The map is rebuilt only when what it is made of changed: the
// figures, the sheet or the tiny threshold. Then a worker takes the map back to the state
// before the first figure that differs and traces from there while the paint goes on, which
// gives the same cells and tiny flags as a rebuild from a clear map. A paint that traces the
// same figures as the last one leaves the map alone. Between beginBuild() and endBuild() of
// the document's map only the worker touches the cells and the tiny flags; their readers wait.
class MapRebuild {
public:
    MapRebuild();
    ~MapRebuild();
    MapRebuild(const MapRebuild&) = delete;
    MapRebuild& operator=(const MapRebuild&) = delete;

    // A paint of `doc` begins; the figures it traces follow.
    void start(CPlandraxDoc& doc);
    // The next figure, its stored shape decoded from the document's text of its slot.
    void add(const TraceArgs& figure);
    // The next figure with its stored shape; at most PLOTMAX per paint.
    void add(const MapFigure& figure);
    // No more figures: the worker finishes the map without the caller waiting for it.
    void stop();
    // stop(), then waits for the map and passes on what the worker threw.
    void finish();

private:
    // What the last rebuild made the map of, and what the paint collects.
    struct Inputs {
        std::vector<MapFigure> figures; // PLOTMAX entries from the first paint on
        size_t count = 0;
        int32_t sheetWidth = 0;
        int32_t sheetHeight = 0;
        int32_t tinyThreshold = 0;
    };
    std::array<Inputs, 2> inputs_;
    Inputs* built_ = nullptr; // the inputs of the last rebuild
    Inputs* next_ = nullptr;  // what the paint collects: the other one, or built_ once the
                              // paint has started the worker

    CPlandraxDoc* doc_ = nullptr;
    bool working_ = false;  // this paint has started the worker
    bool deferred_ = false; // no thread could be started: the work runs when waited for
    std::atomic<size_t> queued_{0};
    std::atomic<bool> closed_{false};
    std::future<void> worker_;
    std::exception_ptr failure_;
    CoverTracer tracer_; // touched by the worker only

    bool sameSheetAsBuilt() const;
    void startWorker(size_t from, bool clear);
    bool workerDone() const;
    void waitForWorker();
    void trace(CPlandraxDoc& doc, const Inputs& next, size_t from, bool clear);
    void traceQueued(CPlandraxDoc& doc, const Inputs& next, size_t from);
    void refreshTinyFlags();
};

} // namespace plandrax
