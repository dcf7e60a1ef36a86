#include "competitions/Arena.h"

#include "engine/core/StateResets.h"
#include "profile/PauseDestinations.h"
#include "profile/SaveData.h"

ENG_STATE_RESET(session, "Arena", [] { ArenaState::Reset(); });

namespace {
// Quitting a fight the arena started goes back to the arena, whatever else is under way.
[[maybe_unused]] const bool kPauseRule = PauseDestinations::Add(
    PauseDestinations::rank::arena, "Arena", [](const std::string&) -> std::optional<std::string> {
        if (Arena::inArena) return "Arena";
        return std::nullopt;
    });
}  // namespace

void Arena::SetName(const std::string& name) {
    SaveData::currentSaveProfile.name = name;
    SaveData::currentSaveProfile.arenaVavoInfo.name = name;
    SaveData::Save(true);
}
