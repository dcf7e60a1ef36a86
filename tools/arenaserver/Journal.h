#pragma once
// Every request the server answered, in arrival order: route, method, the form fields as they came
// (names, order and values, so a test can check what the client sent) and the reply. It can also
// be written to a file, one JSON object a line. It holds the request signatures, never the shared
// key itself.
#include <cstdint>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace arenaserver {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct JournalEntry {
    uint64_t seq = 0;
    int64_t time = 0;
    std::string route;   // "arena", "transfer", "tip"
    std::string method;  // the arena method ("m"), or the route's own name
    std::string path;
    FormFields fields;
    int status = 200;
    std::string reply;
    std::string fault;  // the injected fault, "" for none
};

nlohmann::json ToJson(const JournalEntry& entry);
std::string DumpJson(const nlohmann::json& json);

class Journal {
  public:
    // Appends to this file as well (created when missing); false when it cannot be opened.
    bool WriteTo(const std::string& path);
    void Add(JournalEntry entry);
    std::vector<JournalEntry> Entries() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<JournalEntry> entries_;
    uint64_t next_ = 1;
    std::ofstream file_;
};

}  // namespace arenaserver
