#pragma once
// The preferences store's writer thread: the game thread hands over only the entries that changed,
// and the thread keeps its own copy of every value, encodes the changed entries again and writes the
// whole store. Hand-overs are written in order; the thread takes all that are waiting and writes the
// newest state once, so the last state always wins.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Preferences.h"

namespace eng {

// What changed since the last hand-over: `clearAll` first, then each entry set (or erased, nullopt).
struct PrefsChanges {
    bool clearAll = false;
    std::vector<std::pair<std::string, std::optional<PrefValue>>> entries;
};

class PrefsWriter {
  public:
    // Runs on the writer thread with the framed bytes of the whole store; false (logged) on failure.
    using WriteFn = std::function<bool(const std::string& bytes)>;
    // `onDevice`: the store file already holds `startingValues`.
    PrefsWriter(PrefTable startingValues, bool onDevice, WriteFn write);
    // Writes what is still waiting, then stops the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Queues the changes and returns their ticket. Never waits for the device.
    uint64_t Submit(PrefsChanges changes);
    // Blocks until the ticket's state is written (or failed to be); its outcome.
    bool Wait(uint64_t ticket);
    // The outcome once the ticket has been through a write; nullopt while it waits.
    std::optional<bool> Outcome(uint64_t ticket) const;
    // Writes that reached the device or failed, whatever number of hand-overs each covered.
    int Writes() const;

  private:
    void Run();
    // Sets the values; `touched` gathers the keys whose encoding must be made again.
    void Apply(const PrefsChanges& changes, std::set<std::string, std::less<>>& touched);
    std::string Encoded() const;

    WriteFn write_;
    // Owned by the writer thread once it runs.
    PrefTable values_;
    std::map<std::string, std::string, std::less<>> fragments_;  // key -> its encoded member text
    bool onDevice_ = true;

    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::pair<uint64_t, PrefsChanges>> queue_;
    uint64_t nextTicket_ = 1, finishedUpTo_ = 0;
    std::map<uint64_t, bool> outcomes_;  // last ticket of each recent write -> its outcome
    int writes_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
