// A few threads, made once, that run the passes of a paint split into bands side by side.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plandrax {

class PaintWorkers {
public:
    // `threads` workers beside the caller, started by the first run that hands them a pass; 0
    // runs every pass on the caller.
    explicit PaintWorkers(int32_t threads);
    ~PaintWorkers();
    PaintWorkers(const PaintWorkers&) = delete;
    PaintWorkers& operator=(const PaintWorkers&) = delete;

    // How many passes can run at once: the workers and the caller.
    int32_t width() const { return threadCount_ + 1; }
    // Runs work(0) on the caller and work(1) .. work(count - 1) on the workers, and returns
    // when every pass has ended; what a pass threw is thrown again here, the first pass's
    // first. One run at a time.
    void run(int32_t count, const std::function<void(int32_t)>& work);
    // Ends the workers, and with their threads what those threads kept (the glyph fonts of
    // their bands); the next run starts them again. Not during a run.
    void stop();

private:
    int32_t threadCount_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int32_t)>* work_ = nullptr;
    int32_t next_ = 0;    // the next pass to hand out
    int32_t count_ = 0;   // passes of this run
    int32_t running_ = 0; // passes handed to workers and not yet ended
    bool closing_ = false;
    std::vector<std::exception_ptr> failures_;

    void start();
    void serve();
};

// The program's workers: one fewer than the processor's cores, at most 7.
PaintWorkers& paintWorkers();
// Stops the program's workers, as the application ends and before what their threads kept
// outlives it.
void stopPaintWorkers();

} // namespace plandrax
