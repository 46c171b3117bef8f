// The coverage map rebuilt on a worker thread while the view draws the same figures.
#pragma once

#include "display/cover_trace.h"
#include "model/document.h"

#include <atomic>
#include <future>
#include <vector>

namespace plandrax {

// The paint hands every figure it draws to add(); a worker clears the map and traces the
// figures in that order, setting their tiny flags, while the drawing goes on. Only the
// worker touches the map and the tiny flags between start() and finish().
class MapRebuild {
public:
    MapRebuild();
    ~MapRebuild();
    MapRebuild(const MapRebuild&) = delete;
    MapRebuild& operator=(const MapRebuild&) = delete;

    // Starts a rebuild of the document's map (after the previous one has ended).
    void start(CPlandraxDoc& doc);
    // Queues the next figure; at most PLOTMAX per rebuild.
    void add(const TraceArgs& figure);
    // No more figures: waits until the worker has traced the queued ones.
    void stop();
    // stop(), then passes on what the worker threw.
    void finish();

private:
    std::vector<TraceArgs> figures_;
    std::atomic<size_t> queued_{0};
    std::atomic<bool> closed_{false};
    std::future<void> worker_;
    CoverTracer tracer_; // touched by the worker only

    void trace(CPlandraxDoc& doc);
};

} // namespace plandrax
