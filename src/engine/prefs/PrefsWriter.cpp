/*
 * Runs a background thread that turns queued changes into writes of the whole store. Submit
 * numbers each hand-over and queues it under mutex_; Run takes the entire queue, applies it to its
 * own table, re-encodes the touched keys and calls write_ with the lock released. The result is
 * filed under the batch's last ticket, where Wait and Outcome look it up.
 */
#include "engine/prefs/PrefsWriter.h"

#include "engine/prefs/FilePreferences.h"

namespace eng {

PrefsWriter::PrefsWriter(PrefTable startingValues, bool onDevice, WriteFn write)
    : write_(std::move(write)), values_(std::move(startingValues)), onDevice_(onDevice) {
    // Every starting value is encoded once here, since later batches re-encode just the keys they
    // touch.
    for (const auto& [key, value] : values_) fragments_.emplace(key, prefs_file::EncodeEntry(key, value));
}

PrefsWriter::~PrefsWriter() {
    {
        // Setting the flag under the mutex keeps the thread from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

uint64_t PrefsWriter::Submit(PrefsChanges changes) {
    uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = nextTicket_++;
        queue_.emplace_back(ticket, std::move(changes));
        // The thread starts with the first save, so a store that is only read never has one.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return ticket;
}

bool PrefsWriter::Wait(uint64_t ticket) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finishedUpTo_ >= ticket; });
    // Outcomes are filed under the last ticket of each batch. If tickets 3, 4 and 5 were written
    // together, only 5 has an entry, and asking for 3 finds it.
    auto it = outcomes_.lower_bound(ticket);
    return it != outcomes_.end() && it->second;
}

std::optional<bool> PrefsWriter::Outcome(uint64_t ticket) const {
    std::lock_guard lock(mutex_);
    if (finishedUpTo_ < ticket) return std::nullopt;
    auto it = outcomes_.lower_bound(ticket);
    return it != outcomes_.end() && it->second;
}

int PrefsWriter::Writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

void PrefsWriter::Apply(const PrefsChanges& changes, std::set<std::string, std::less<>>& touched) {
    if (changes.clearAll) {
        values_.clear();
        fragments_.clear();
        // Keys touched by earlier hand-overs in the batch have no fragment left to rebuild; those
        // set again after the clear are added below.
        touched.clear();
    }
    for (const auto& [key, value] : changes.entries) {
        if (value)
            values_.insert_or_assign(key, *value);
        else
            values_.erase(key);
        touched.insert(key);
    }
}

// fragments_ sorts by key just as PrefTable does, so the result matches what Encode gives for the
// same values.
std::string PrefsWriter::Encoded() const {
    std::vector<std::string_view> parts;
    parts.reserve(fragments_.size());
    for (const auto& [key, text] : fragments_) parts.push_back(text);
    return prefs_file::FrameEntries(parts);
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping with nothing left to write
        auto batch = std::move(queue_);
        queue_.clear();
        // Disk work runs unlocked so that Submit can go on queueing. values_, fragments_ and
        // onDevice_ need no lock here because no other thread uses them after the start.
        lock.unlock();
        bool changed = false;
        // Hand-overs waiting together are applied in order and each entry they touch encoded once.
        std::set<std::string, std::less<>> touched;
        for (const auto& [ticket, changes] : batch) {
            changed = changed || changes.clearAll || !changes.entries.empty();
            Apply(changes, touched);
        }
        for (const auto& key : touched) {
            auto it = values_.find(key);
            if (it == values_.end())
                fragments_.erase(key);
            else
                fragments_.insert_or_assign(key, prefs_file::EncodeEntry(key, it->second));
        }
        // After a failed write onDevice_ is false, so the next hand-over writes the full store
        // again even if it carries no changes.
        bool attempt = changed || !onDevice_;
        bool ok = attempt ? write_(Encoded()) : true;
        onDevice_ = ok;
        lock.lock();
        if (attempt) ++writes_;
        finishedUpTo_ = batch.back().first;
        outcomes_[finishedUpTo_] = ok;
        // Tickets are asked about within a few frames; keep the recent outcomes only.
        while (outcomes_.size() > 256) outcomes_.erase(outcomes_.begin());
        done_.notify_all();
    }
}

}  // namespace eng
