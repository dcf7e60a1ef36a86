/*
 * Reads the time as the system clock plus an offset, or as a held value once Set was called;
 * Advance moves whichever is in use.
 */
#include "Clock.h"

#include <chrono>

namespace arenaserver {
namespace {
int64_t SystemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t Clock::Now() const {
    return frozen_ ? frozenAt_.load() : SystemNow() + offset_.load();
}

void Clock::Set(int64_t seconds) {
    // Stored before the flag, so a reader that sees frozen_ set does not get the initial 0.
    frozenAt_ = seconds;
    frozen_ = true;
}

void Clock::Advance(int64_t seconds) {
    if (frozen_)
        frozenAt_ += seconds;
    else
        offset_ += seconds;
}

}  // namespace arenaserver
