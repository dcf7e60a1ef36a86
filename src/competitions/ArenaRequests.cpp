// The arena's requests: each one a routine on the arena that posts one signed form and hands the
// reply to its callback, or opens the error menu when the request fails or times out.
#include "competitions/Arena.h"
#include "competitions/ArenaProtocol.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "profile/SaveData.h"

// The callback, method name and parameters are taken by value because this is a coroutine: they
// must live in its own frame across the wait, long after the caller's variables are gone.
eng::Routine Arena::SendMessageToServer(std::function<void(const std::string&)> then, std::string methodName,
                                        std::vector<std::string> parameters) {
    eng::Log::Info(ArenaProtocol::SendingLine(methodName, parameters));
    std::optional<eng::FormFields> form = ArenaProtocol::Form(methodName, parameters);
    const std::string url = ArenaProtocol::Url();
    // Both settings are checked before anything is posted. A missing form or an empty address ends
    // the routine here with the error menu, and `then` is not called.
    if (!form || url.empty()) {
        eng::Log::Error("Arena: " + methodName +
                        " not sent: the arena host or the signing key setting is unusable");
        ShowErrorMessage();
        co_return;
    }
    // The form is moved out, so it is spent after this line; the check above guarantees that it
    // holds a value to move.
    eng::HttpCall call = eng::Http().PostForm(url, std::move(*form), this, ArenaProtocol::TimeoutSeconds());
    eng::HttpResult result = co_await call;
    // The flag is tested after the wait because it can change while the routine is suspended. Once
    // it is set, the result is dropped whether good or bad: no log line, no second menu, no
    // callback.
    if (failed_) co_return;
    // An HTTP error is logged by its status, any other failure as a timeout or a lost connection.
    // All of them end in the error menu without running `then`, so a caller can't use its callback
    // to notice a failure.
    if (!result.Ok()) {
        if (result.IsHttpError())
            eng::Log::Error(eng::LogText("Arena: ", methodName, " failed: HTTP status ", result.status));
        else
            eng::Log::Error(eng::LogText("Arena: ", methodName,
                                         " failed: ", result.timedOut ? "no reply in time" : "no connection",
                                         " (", result.error, ")"));
        ShowErrorMessage();
        co_return;
    }
    eng::Log::Info("<b>" + methodName + "</b> - completed!");
    eng::Log::Info("<color=purple>Received response from server: <b>" + result.body + "</b></color>");
    // An empty callback is allowed, and calling an empty std::function would throw. The body
    // belongs to this routine's result, so a callback must copy whatever it wants to keep.
    if (then) then(result.body);
}

void Arena::Send(std::string method, std::vector<std::string> parameters,
                 std::function<void(const std::string&)> then) {
    StartRoutine(SendMessageToServer(std::move(then), std::move(method), std::move(parameters)));
}

void Arena::UpdateVavoInfo(std::optional<VavoInfo> vavoInfo, std::function<void(const std::string&)> then,
                           bool player) {
    // With no info given, a default record is the starting point. For the player, appearance,
    // stats and name are then replaced from the current profile, while id and badge stay as they
    // were passed in.
    VavoInfo duck = vavoInfo.value_or(VavoInfo{});
    if (player) {
        const SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
        duck.appearance = profile.appearance;
        duck.stats = profile.avatarStats;
        duck.name = profile.name;
    }
    // The cleaned name is worked out once and used for both the name field and its check value.
    // Taking the check from `duck.name` would make the two disagree whenever cleaning changes the
    // name.
    const std::string name = ArenaProtocol::UploadableName(duck.name);
    Send("UpdateVavoInfo",
         {duck.id, name, duck.appearance.ToString(), duck.stats.ToString(),
          std::to_string(duck.stats.GetTotalLevel()), duck.badge, ArenaProtocol::GetCheckName(name)},
         std::move(then));
}

// Puts a comma after each id and then drops the last one: "a" and "b" give "a,b". An unset or
// empty list gives an empty string, which must skip pop_back because that is undefined on an empty
// string.
std::string Arena::RecentEncountersString() const {
    std::string out;
    if (recentEncounters)
        for (const std::string& id : *recentEncounters) out += id + ",";
    if (!out.empty()) out.pop_back();
    return out;
}

void Arena::GetEnemyDucks(std::function<void(const std::string&)> then) {
    // The level comes from the arena duck's stats, not from `avatarStats`. A total level of 250
    // sends the bounds 250, 350 and 450.
    const int level = SaveData::currentSaveProfile.arenaVavoInfo.stats.GetTotalLevel();
    Send("GetEnemiesNearLevels",
         {RecentEncountersString(), std::to_string(level), std::to_string(level + 100),
          std::to_string(level + 200)},
         std::move(then));
}

void Arena::GetPlayerInfo(int days, std::function<void(const std::string&)> then) {
    Send("GetPlayerInfo",
         {std::to_string(days), resultsTable(), SaveData::currentSaveProfile.arenaVavoInfo.id},
         std::move(then));
}

void Arena::GetTopPlayers(int days, const std::string& table, std::function<void(const std::string&)> then,
                          int offset) {
    Send("GetTopPlayers",
         {std::to_string(days), table, SaveData::currentSaveProfile.arenaVavoInfo.id, std::to_string(offset)},
         std::move(then));
}

void Arena::GetVavo(const std::string& id, std::function<void(const std::string&)> then) {
    Send("GetVavo", {id}, std::move(then));
}

void Arena::RecordRace(const std::string& winnerID, const std::string& loserID,
                       std::function<void(const std::string&)> then) {
    // The winner's id goes first. The prize is read at the moment of the call, so
    // `currentPointsPrize` must still hold the value of the fight being recorded.
    Send("Record", {winnerID, loserID, std::to_string(currentPointsPrize), "RaceResults"}, std::move(then));
}

void Arena::RecordBattle(const std::string& winnerID, const std::string& loserID,
                         std::function<void(const std::string&)> then) {
    // Uses the same server method as a race; the last field alone tells the two kinds of result
    // apart.
    Send("Record", {winnerID, loserID, std::to_string(currentPointsPrize), "BattleResults"}, std::move(then));
}
