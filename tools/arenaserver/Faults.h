#pragma once
// Faults a test can ask for, per method ("UpdateVavoInfo", ... for the arena, "SaveTransfer" and
// "PhoneTip" for the other two routes, "*" for every one): an HTTP 500, a connection closed without
// a reply, a reply held back past the client's time-out, or one of the malformed bodies a client
// must survive. A fault can be limited to the next few requests.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arenaserver {

enum class FaultKind {
    http500,           // status 500 (the body is the normal reply)
    close,             // the connection is closed before any reply
    slow,              // the normal reply, after `seconds`
    badName,           // "bad name"
    nonNumericId,      // an id that is not a number
    twoRecords,        // only the first two records of a list
    longPoints,        // an extra leaderboard row whose points have nine digits
    noSection,         // the leaderboard without "§" and the player's standing
    error,             // a text holding "ERROR"
    tildeInField,      // the first record with a "~" inside its name
    fiveFields,        // every record without its last field
    nonNumericFields,  // every record's appearance and stats not numbers
    empty,             // an empty body
    noBar,             // the body with every "|" taken out
};

struct Fault {
    FaultKind kind = FaultKind::http500;
    int times = -1;       // how many requests it hits; -1 for all until cleared
    double seconds = 15;  // the hold-back of a slow reply
};

std::optional<FaultKind> ParseFaultKind(std::string_view name);
std::string_view FaultName(FaultKind kind);
std::vector<std::string_view> AllFaultNames();
// The body a malformed-body fault sends instead of `normal`; `normal` itself for the others.
std::string FaultyBody(FaultKind kind, const std::string& normal);

class FaultTable {
  public:
    void Set(const std::string& method, Fault fault);
    void Clear();
    // The fault for this request, used up by one when it is limited.
    std::optional<Fault> Take(const std::string& method);

  private:
    std::mutex mutex_;
    std::map<std::string, Fault> faults_;
};

}  // namespace arenaserver
