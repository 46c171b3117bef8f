// A few threads, made once, that run the passes of a paint split into bands side by side.
#include "display/paint_workers.h"

#include <algorithm>

namespace plandrax {

// Hands the numbered passes of one run to threads that sleep between runs. run() publishes the
// work under the mutex and takes pass 0 itself, while each serve() loop claims the next number
// under the same lock and runs it unlocked. The last worker pass to end wakes the caller, which
// rethrows the failure with the lowest pass number. Threads start with the first run that needs
// them and end in stop().
PaintWorkers::PaintWorkers(int32_t threads) : threadCount_(std::max(threads, 0)) {}

PaintWorkers::~PaintWorkers() {
    stop();
}

void PaintWorkers::start() {
    closing_ = false;
    threads_.reserve(size_t(threadCount_));
    for (int32_t i = 0; i < threadCount_; ++i) {
        threads_.emplace_back([this] { serve(); });
    }
}

void PaintWorkers::stop() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
    threads_.clear();
}

void PaintWorkers::run(int32_t count, const std::function<void(int32_t)>& work) {
    if (count <= 1 || threadCount_ == 0) {
        for (int32_t i = 0; i < count; ++i) {
            work(i);
        }
        return;
    }
    if (threads_.empty()) {
        start();
    }
    {
        const std::lock_guard lock(mutex_);
        // Sized before the run is handed out: should it throw, no worker sees the run.
        failures_.assign(size_t(count), nullptr);
        work_ = &work;
        // Pass 0 stays with the caller: with count 4 the workers claim 1, 2 and 3, and running_
        // starts at 3.
        next_ = 1;
        count_ = count;
        running_ = count - 1;
    }
    wake_.notify_all();
    try {
        work(0);
    } catch (...) {
        failures_[0] = std::current_exception();
    }
    std::unique_lock lock(mutex_);
    // Waits even when work(0) threw, because the workers still call `work` through a pointer to
    // the caller's object.
    done_.wait(lock, [this] { return running_ == 0; });
    work_ = nullptr;
    for (const std::exception_ptr& failure : failures_) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

void PaintWorkers::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return closing_ || (work_ && next_ < count_); });
        if (closing_) {
            return;
        }
        const int32_t pass = next_++;
        const std::function<void(int32_t)>& work = *work_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            work(pass);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        failures_[size_t(pass)] = failure;
        if (--running_ == 0) {
            done_.notify_one();
        }
    }
}

PaintWorkers& paintWorkers() {
    // 16 reported threads give 15, cut to 7; an unknown count is reported as 0 and gives -1,
    // raised to 0.
    static PaintWorkers workers(std::clamp(int32_t(std::thread::hardware_concurrency()) - 1, 0, 7));
    return workers;
}

void stopPaintWorkers() {
    paintWorkers().stop();
}

} // namespace plandrax
