// Random numbers for tests and benchmarks that build drawings: a fixed sequence, so that a
// drawing built from a seed is the same on every run and machine.
#pragma once

#include <cstdint>

namespace plandrax {

class TestRandom {
public:
    explicit TestRandom(uint64_t seed) : state_(seed) {}

    // The next number of the sequence in from..to, both included.
    int32_t next(int32_t from, int32_t to) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return from + int32_t((state_ >> 33) % uint64_t(to - from + 1));
    }

private:
    uint64_t state_;
};

} // namespace plandrax
