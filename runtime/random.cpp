#include "random.h"

#include <utility>

namespace runtime {

Random::Random(WallClock clock) : clock_(std::move(clock)) {}

void Random::seedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(clock_().time_since_epoch().count()));
}

float Random::next() {
    // A float holds 24 bits exactly, so nothing is rounded up to 1, as it can be by
    // std::uniform_real_distribution.
    return static_cast<float>(engine_() >> 40U) * 0x1p-24F;
}

} // namespace runtime
