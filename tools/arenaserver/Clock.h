#pragma once
// The server's idea of "now", in whole seconds since 1970. Results are stamped with it and the
// leaderboard periods count back from it, so tests hold it still or move it on demand.
#include <atomic>
#include <cstdint>

namespace arenaserver {

class Clock {
  public:
    // Follows the system time until Set; after Set it stands still until Set or Advance again.
    int64_t Now() const;
    void Set(int64_t seconds);
    void Advance(int64_t seconds);
    bool Frozen() const { return frozen_; }

  private:
    std::atomic<bool> frozen_{false};
    std::atomic<int64_t> offset_{0};  // added to the system time while not frozen
    std::atomic<int64_t> frozenAt_{0};
};

}  // namespace arenaserver
