/*
 * Numbers each entry and keeps it in memory and, once WriteTo has opened a file, as a JSON line
 * there too. One mutex covers the list, the counter and the file.
 */
#include "Journal.h"

namespace arenaserver {

nlohmann::json ToJson(const JournalEntry& e) {
    nlohmann::json fields = nlohmann::json::array();
    // Each field becomes a [name, value] array, not an object key, so order and repeated names
    // survive.
    for (const auto& [name, value] : e.fields) fields.push_back({name, value});
    return {{"seq", e.seq},       {"time", e.time},   {"route", e.route},
            {"method", e.method}, {"path", e.path},   {"fields", fields},
            {"status", e.status}, {"reply", e.reply}, {"fault", e.fault}};
}

std::string DumpJson(const nlohmann::json& json) {
    // Request text need not be UTF-8; what is not comes out as U+FFFD.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Journal::WriteTo(const std::string& path) {
    std::lock_guard lock(mutex_);
    file_.open(path, std::ios::app);
    return file_.is_open();
}

void Journal::Add(JournalEntry entry) {
    std::lock_guard lock(mutex_);
    entry.seq = next_++;
    if (file_.is_open()) {
        file_ << DumpJson(ToJson(entry)) << '\n';
        // Flushed per entry, so the file can be followed while the server runs.
        file_.flush();
    }
    entries_.push_back(std::move(entry));
}

std::vector<JournalEntry> Journal::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

void Journal::Clear() {
    std::lock_guard lock(mutex_);
    // Numbering goes on and the file is kept; only the entries in memory go.
    entries_.clear();
}

}  // namespace arenaserver
