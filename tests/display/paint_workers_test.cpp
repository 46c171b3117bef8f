// The workers that run a banded paint's passes side by side.
#include "display/paint_workers.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace plandrax {
namespace {

// Runs numbered passes on a pool made of the calling thread and a given number of workers. run()
// returns once all passes have ended, passes on a failure and starts stopped threads again. The
// counts include none, fewer than the width and more than it.
TEST(PaintWorkersTest, EveryPassRunsOnceAndTheFirstOnTheCaller) {
    for (const int32_t threads : {0, 1, 3}) {
        PaintWorkers workers(threads);
        EXPECT_EQ(workers.width(), threads + 1);
        for (const int32_t count : {0, 1, 2, 4, 9}) {
            std::vector<std::atomic<int32_t>> runs(static_cast<size_t>(count));
            // Needs no lock: only pass 0 writes it, and it is read after run() has returned.
            std::thread::id first;
            workers.run(count, [&](int32_t pass) {
                runs[size_t(pass)]++;
                if (pass == 0) {
                    first = std::this_thread::get_id();
                }
            });
            for (int32_t pass = 0; pass < count; ++pass) {
                EXPECT_EQ(runs[size_t(pass)], 1) << threads << " threads, pass " << pass;
            }
            if (count > 0) {
                EXPECT_EQ(first, std::this_thread::get_id());
            }
        }
    }
}

TEST(PaintWorkersTest, AFailingPassReachesTheCallerOnceAllHaveEnded) {
    PaintWorkers workers(2);
    std::atomic<int32_t> ended{0};
    EXPECT_THROW(workers.run(5,
                             [&](int32_t pass) {
                                 // Counted before the throw, so the failing pass is included and 5
                                 // proves that the others weren't dropped.
                                 ++ended;
                                 if (pass == 3) {
                                     throw std::runtime_error("pass 3");
                                 }
                             }),
                 std::runtime_error);
    EXPECT_EQ(ended, 5);
    workers.run(2, [&](int32_t) { ++ended; }); // the workers still serve
    EXPECT_EQ(ended, 7);
}

// What a worker's thread keeps goes when the workers stop, not when the pool goes.
std::atomic<int32_t> threadDataEnded{0};
struct ThreadData {
    ~ThreadData() { ++threadDataEnded; }
};

TEST(PaintWorkersTest, StoppingEndsTheThreadsAndTheNextRunStartsThemAgain) {
    PaintWorkers workers(2);
    std::atomic<int32_t> ran{0};
    const auto work = [&](int32_t pass) {
        // Pass 0 runs on the caller, whose thread data would outlive stop().
        if (pass > 0) {
            thread_local ThreadData data;
            (void)data;
        }
        ++ran;
    };
    for (const int32_t round : {1, 2}) {
        threadDataEnded = 0;
        workers.run(6, work);
        EXPECT_EQ(ran, 6 * round);
        // Read before stop(), to show that the threads stay alive between runs.
        const int32_t kept = threadDataEnded;
        workers.stop();
        EXPECT_EQ(kept, 0) << "round " << round;
        // Not an exact count, as a worker that got no pass never made its data.
        EXPECT_GT(threadDataEnded, 0) << "round " << round;
        EXPECT_EQ(workers.width(), 3);
    }
    workers.stop(); // stopping stopped workers does nothing
}

} // namespace
} // namespace plandrax
