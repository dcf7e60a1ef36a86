/*
 * Keeps the faults a test has set and builds the malformed bodies some of them call for.
 * FaultTable hands out the fault for a request under its mutex, and FaultyBody then turns the
 * normal reply into the broken one. List faults cut the reply into its "~" records and its
 * standing, change the records and join them again, so the rest stays well formed.
 */
#include "Faults.h"

#include <array>
#include <utility>

#include "Records.h"

namespace arenaserver {
namespace {

constexpr std::array<std::pair<FaultKind, std::string_view>, 14> kNames{{
    {FaultKind::http500, "http500"},
    {FaultKind::close, "close"},
    {FaultKind::slow, "slow"},
    {FaultKind::badName, "bad-name"},
    {FaultKind::nonNumericId, "non-numeric-id"},
    {FaultKind::twoRecords, "two-records"},
    {FaultKind::longPoints, "long-points"},
    {FaultKind::noSection, "no-section"},
    {FaultKind::error, "error"},
    {FaultKind::tildeInField, "tilde-in-field"},
    {FaultKind::fiveFields, "five-fields"},
    {FaultKind::nonNumericFields, "non-numeric-fields"},
    {FaultKind::empty, "empty"},
    {FaultKind::noBar, "no-bar"},
}};

// Everything in a record after the name: appearance, stats, a zero and an empty last field. An id
// and a name go in front.
constexpr std::string_view kBlankRecord = "|0 0 0 0 0 0 0 0 0.00|0 0 0 0 0 0 0 0|0|";

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(separator) : "") + parts[i];
    return out;
}

// Splits a reply into its record list and, when it has one, its "§" standing.
std::pair<std::string, std::string> Sections(const std::string& body) {
    size_t at = body.find(kSection);
    if (at == std::string::npos) return {body, ""};
    // The second part keeps its leading section mark, so appending it to a changed list restores
    // the layout.
    return {body.substr(0, at), body.substr(at)};
}

// change is a plain function pointer, so the lambdas passed in cannot capture anything. Empty
// records stay empty.
std::string EachRecord(const std::string& body, std::string (*change)(std::vector<std::string>)) {
    auto [list, standing] = Sections(body);
    std::vector<std::string> records = Split(list, "~");
    for (auto& r : records)
        if (!r.empty()) r = change(Split(r, "|"));
    return Join(records, "~") + standing;
}

}  // namespace

std::optional<FaultKind> ParseFaultKind(std::string_view name) {
    for (auto [kind, n] : kNames)
        if (n == name) return kind;
    return std::nullopt;
}

std::string_view FaultName(FaultKind kind) {
    for (auto [k, n] : kNames)
        if (k == kind) return n;
    return "?";
}

std::vector<std::string_view> AllFaultNames() {
    std::vector<std::string_view> names;
    for (auto [kind, n] : kNames) names.push_back(n);
    return names;
}

std::string FaultyBody(FaultKind kind, const std::string& normal) {
    switch (kind) {
        case FaultKind::badName:
            return "bad name";
        case FaultKind::nonNumericId:
            return "12ab";
        case FaultKind::error:
            return "ERROR: injected by the test";
        case FaultKind::empty:
            return "";
        case FaultKind::noBar: {
            std::string out;
            for (char c : normal)
                if (c != '|') out += c;
            return out;
        }
        case FaultKind::twoRecords: {
            auto [list, standing] = Sections(normal);
            std::vector<std::string> records = Split(list, "~");
            if (records.size() > 2) records.resize(2);
            return Join(records, "~") + standing;
        }
        case FaultKind::longPoints: {
            auto [list, standing] = Sections(normal);
            // The row is a full record plus points, seven fields in all, and goes first in the
            // list.
            std::string row = "999999|Greedy Gus" + std::string(kBlankRecord) + "|123456789";
            return row + (list.empty() ? "" : "~" + list) + standing;
        }
        case FaultKind::noSection:
            return Sections(normal).first;
        case FaultKind::tildeInField: {
            auto [list, standing] = Sections(normal);
            std::vector<std::string> records = Split(list, "~");
            std::vector<std::string> fields = Split(records.empty() ? "" : records.front(), "|");
            // A reply without a full record gets a made-up one, so that there is a name to break.
            if (fields.size() < 6) fields = Split("1|Tilda" + std::string(kBlankRecord), "|");
            std::string& name = fields[1];
            // The "~" goes in the middle: "Tilda" has 5 characters, 5 / 2 is 2, and the name
            // becomes "Ti~lda". A client splitting on "~" then sees two broken records.
            name.insert(name.size() / 2, "~");
            records.front() = Join(fields, "|");
            return Join(records, "~") + standing;
        }
        case FaultKind::fiveFields:
            return EachRecord(normal, [](std::vector<std::string> f) {
                // A record of six fields loses its last; a leaderboard row, which has points after
                // the record, loses those as well.
                if (f.size() > 5) f.resize(5);
                return Join(f, "|");
            });
        case FaultKind::nonNumericFields:
            return EachRecord(normal, [](std::vector<std::string> f) {
                // Indexes 2 and 3 are the appearance and the stats; shorter records are left
                // alone.
                if (f.size() > 3) f[2] = f[3] = "lots of feathers";
                return Join(f, "|");
            });
        // These faults concern the status, the connection or the timing, so the body stays normal.
        case FaultKind::http500:
        case FaultKind::close:
        case FaultKind::slow:
            break;
    }
    return normal;
}

void FaultTable::Set(const std::string& method, Fault fault) {
    std::lock_guard lock(mutex_);
    // Zero requests means no fault, so the entry is removed; storing it would make Take return it
    // without end, since only positive counts run down.
    if (fault.times == 0)
        faults_.erase(method);
    else
        faults_[method] = fault;
}

void FaultTable::Clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultTable::Take(const std::string& method) {
    std::lock_guard lock(mutex_);
    auto it = faults_.find(method);
    // A fault set for the method itself wins over "*". The count of a limited "*" fault is shared
    // by all methods that fall back to it.
    if (it == faults_.end()) it = faults_.find("*");
    if (it == faults_.end()) return std::nullopt;
    // Copied first because the erase below invalidates the iterator. With times at 2, the first
    // call leaves 1 and the second reaches 0 and removes the entry; -1 is never counted down.
    Fault fault = it->second;
    if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    return fault;
}

}  // namespace arenaserver
