/*
 * Takes one form, checks its signature and runs the method it names against the store. Handle is
 * the way in: it settles whether moderation is on, compares the signature, then dispatches through
 * a table of member pointers, so handlers run only for requests that passed both checks. Handlers
 * validate their own fields and report refusals as text with status 200; the 403 and 400 replies
 * come from Handle itself.
 */
#include "ArenaApi.h"

#include <openssl/evp.h>

#include <array>
#include <functional>
#include <map>

namespace arenaserver {

std::string FieldOf(const FormFields& form, std::string_view name) {
    for (const auto& [n, v] : form)
        if (n == name) return v;
    return "";
}

// The digest is 16 bytes, so the result is 32 lower-case characters, with the high half of each
// byte first: 0x3f gives "3f".
std::string Md5Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// This list decides which key a method is signed with and whether an empty moderator key turns it
// off. A new moderation handler must be added here too, or the shared key would open it.
bool IsModerationMethod(std::string_view method) {
    return method == "GetUserCount" || method == "SearchForVavo" || method == "DeleteVavo" ||
           method == "AddBannedWord";
}

ArenaApi::ArenaApi(Store& store, const Clock& clock, ApiSettings settings)
    : store_(store), clock_(clock), settings_(std::move(settings)) {}

std::string ArenaApi::ExpectedSignature(const FormFields& form) const {
    std::string method = FieldOf(form, "m");
    if (IsModerationMethod(method)) return Md5Hex(method + settings_.moderatorKey);
    // The points are hashed as the raw text that was sent, so "010" and "10" need different
    // signatures.
    if (method == "Record") return Md5Hex(method + settings_.sharedKey + FieldOf(form, "p2"));
    return Md5Hex(method + settings_.sharedKey);
}

Reply ArenaApi::Handle(const FormFields& form) {
    std::string method = FieldOf(form, "m");
    // Tested before the signature, so that test mode cannot open moderation while the moderator
    // key is empty.
    if (IsModerationMethod(method) && settings_.moderatorKey.empty())
        return {403, "ERROR: moderation is not enabled on this server"};
    if (!settings_.anySignature && FieldOf(form, "key") != ExpectedSignature(form))
        return {403, "ERROR: bad signature"};

    using Method = Reply (ArenaApi::*)(const FormFields&);
    static const std::map<std::string, Method, std::less<>> kMethods = {
        {"UpdateVavoInfo", &ArenaApi::UpdateVavoInfo},
        {"GetEnemiesNearLevels", &ArenaApi::GetEnemiesNearLevels},
        {"GetTopPlayers", &ArenaApi::GetTopPlayers},
        {"GetPlayerInfo", &ArenaApi::GetPlayerInfo},
        {"GetVavo", &ArenaApi::GetVavo},
        {"Record", &ArenaApi::Record},
        {"SearchForVavo", &ArenaApi::SearchForVavo},
        {"DeleteVavo", &ArenaApi::DeleteVavo},
        {"AddBannedWord", &ArenaApi::AddBannedWord},
    };
    // Answered here because it has no handler in the table; both checks above still apply to it.
    if (method == "GetUserCount") return {200, std::to_string(store_.DuckCount())};
    auto it = kMethods.find(method);
    if (it == kMethods.end()) return {400, "ERROR: unknown method"};
    return (this->*(it->second))(form);
}

bool ArenaApi::IsBanned(const std::string& name, const std::string& checkName) {
    std::string a = Lower(CheckName(name)), b = Lower(checkName);
    // A word matches anywhere in either form, so "bad" hits a checkName of "Sinbad". Empty words
    // are skipped because find would match them in every name.
    for (const auto& word : store_.BannedWords())
        if (!word.empty() && (a.find(word) != std::string::npos || b.find(word) != std::string::npos))
            return true;
    return false;
}

Reply ArenaApi::UpdateVavoInfo(const FormFields& form) {
    Duck duck;
    duck.name = FieldOf(form, "p1");
    duck.appearance = FieldOf(form, "p2");
    duck.stats = FieldOf(form, "p3");
    duck.badge = FieldOf(form, "p5");
    std::string checkName = FieldOf(form, "p6");
    // A name that would break other players' parse, or holds a banned word, is refused whole.
    if (!IsStorableName(duck.name) || IsBanned(duck.name, checkName)) return {200, "bad name"};
    // p4 only has to be an integer; its value is not stored.
    if (!IsAppearanceText(duck.appearance) || !IsStatsText(duck.stats) || !IsStorableBadge(duck.badge) ||
        !ParseInteger(FieldOf(form, "p4")))
        return {200, "ERROR: malformed duck"};
    // The level comes from the skills themselves, so a duck cannot pick its own opponents.
    duck.totalLevel = TotalLevelOfStats(duck.stats);
    duck.cleanName = Lower(CheckName(duck.name));
    // An unknown id is given a new one, so a duck whose entry was deleted comes back.
    if (auto id = ParseId(FieldOf(form, "p0")); id && store_.GetDuck(*id)) {
        duck.id = *id;
        store_.UpdateDuck(duck);
        return {200, std::to_string(duck.id)};
    }
    // Both paths reply with the id the duck is now stored under, so the sender can tell when it
    // was given a new one.
    return {200, std::to_string(store_.AddDuck(duck))};
}

Reply ArenaApi::GetVavo(const FormFields& form) {
    auto id = ParseId(FieldOf(form, "p0"));
    auto duck = id ? store_.GetDuck(*id) : std::nullopt;
    if (!duck) return {200, "No duck with that id"};
    return {200, FormatRecord(*duck)};
}

Reply ArenaApi::SearchForVavo(const FormFields& form) {
    constexpr size_t kMaxHits = 100;
    std::string search = Lower(FieldOf(form, "p0"));
    std::string out;
    size_t hits = 0;
    for (const auto& duck : store_.AllDucks()) {
        if (Lower(duck.name).find(search) == std::string::npos) continue;
        // The 101st match sees hits at 100 and stops before it is added, so at most 100 records go
        // out.
        if (hits++ == kMaxHits) break;
        out += (out.empty() ? "" : "~") + FormatRecord(duck);
    }
    return {200, out};
}

Reply ArenaApi::DeleteVavo(const FormFields& form) {
    auto id = ParseId(FieldOf(form, "p0"));
    if (!id || !store_.DeleteDuck(*id)) return {200, "No duck with that id"};
    return {200, "OK"};
}

Reply ArenaApi::AddBannedWord(const FormFields& form) {
    // Stored in the same folded form that IsBanned gives the name; a change to the folding in one
    // place must be made in the other.
    std::string word = Lower(CheckName(FieldOf(form, "p0")));
    if (word.empty()) return {200, "ERROR: no word"};
    store_.AddBannedWord(word);
    return {200, "OK"};
}

}  // namespace arenaserver
