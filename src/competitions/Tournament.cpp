#include "competitions/Tournament.h"

#include "competitions/TournamentResults.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "overworld/OverworldVavoState.h"
#include "profile/PauseDestinations.h"
#include "profile/SaveData.h"

ENG_STATE_RESET(session, "Tournament", [] {
    TournamentState::Reset();
    TournamentResults::position = 0;
});

namespace {
// Quitting a boss's battle after its race was won leaves the boss challenged, not beaten, and
// back in the overworld; a tournament round quit is played again.
[[maybe_unused]] const bool kBossRule = PauseDestinations::Add(
    PauseDestinations::rank::bossFight, "Boss fight", [](const std::string&) -> std::optional<std::string> {
        if (!OverworldVavoState::halfwayThroughBossFight) return std::nullopt;
        OverworldVavoState::halfwayThroughBossFight = false;
        auto& progress = SaveData::currentSaveProfile.npcProgress;
        if (RaceState::mainNPCID >= 0 && RaceState::mainNPCID < static_cast<int>(progress.size()))
            progress[static_cast<size_t>(RaceState::mainNPCID)] = 1;
        else
            eng::Log::Error(eng::LogText("Pause: expected a boss id of 0 to ", progress.size() - 1,
                                         ", found ", RaceState::mainNPCID, "; no progress reset"));
        if (Tournament::inTournament) Tournament::currentRound -= 1;
        return "Overworld";
    });
[[maybe_unused]] const bool kTournamentRule = PauseDestinations::Add(
    PauseDestinations::rank::tournament, "Tournament", [](const std::string&) -> std::optional<std::string> {
        if (!Tournament::inTournament) return std::nullopt;
        Tournament::currentRound -= 1;
        return "Tournament";
    });
}  // namespace
