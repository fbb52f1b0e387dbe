/*
 * Draws floats from a Mersenne Twister, seeded on request from the given clock.
 */
#pragma once

#include <chrono>
#include <functional>
#include <random>

namespace runtime {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

class Random {
public:
    explicit Random(WallClock clock);

    // Without this call, the engine's default seed repeats the same sequence on each run.
    void seedFromClock();

    // Uniform in [0, 1).
    float next();

private:
    WallClock clock_;
    std::mt19937_64 engine_;
};

} // namespace runtime
