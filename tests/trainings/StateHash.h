#pragma once
// A hash of a run's final state, float by float, for the seeded-run tests: two plays from the same
// seed must give the same number.
#include <cstdint>
#include <cstring>

namespace training_test {
struct StateHash {
    uint64_t value = 1469598103934665603ull;
    void Mix(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        value = (value ^ bits) * 1099511628211ull;
    }
};
}  // namespace training_test
