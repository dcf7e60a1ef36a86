#pragma once
// A seedable random source with the game's range rules: real numbers include both ends, whole
// numbers come from a half-open range [min, max) unless asked for inclusively. The same seed gives
// the same sequence on every platform.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vec.h"

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 0x5EEDu) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // Uniform in [0, bound); bound 0 gives 0.
    uint32_t Below(uint32_t bound);

    // 0..1, both ends possible.
    float Value();
    // min..max, both ends possible (either order).
    float Range(float min, float max);
    // min up to max - 1; min when max <= min.
    int Range(int min, int max);
    // min..max, both ends possible (either order).
    int RangeInclusive(int min, int max);
    bool Chance(float probability) { return Value() < probability; }

    // A unit vector at an angle drawn from 0..2π.
    Vec2 OnUnitCircle();
    // A point of the unit disc, uniform by area.
    Vec2 InsideUnitCircle();

    // Shuffles in place: with n the count, while n > 1 draw j in 0..n-1, lower n, swap j and n.
    template <typename T>
    void Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n > 1;) {
            size_t j = Below(static_cast<uint32_t>(n));
            --n;
            using std::swap;
            swap(list[j], list[n]);
        }
    }
    template <typename T>
    std::vector<T> Shuffled(std::vector<T> list) {
        Shuffle(list);
        return list;
    }
    // A uniformly chosen element; the list must not be empty.
    template <typename List>
    auto& Pick(List& list) {
        return list[Below(static_cast<uint32_t>(list.size()))];
    }
    size_t PickIndex(size_t count) { return Below(static_cast<uint32_t>(count)); }

  private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

// The game's shared source; seed it for repeatable runs and tests.
Random& GlobalRandom();

}  // namespace eng
