/*
 * Checks story and skill progress in the save data, once at start for the blocking duck and each
 * frame for flight until it is enabled.
 */
#include "overworld/props/StoryBlockers.h"

#include "engine/core/Engine.h"
#include "profile/Player.h"
#include "profile/SaveData.h"

void JumpingBlockerVavo::Start() {
    const auto& p = SaveData::currentSaveProfile;
    const auto& egg = p.tournamentData.eggIsland;
    // The size check covers a profile whose list has no third entry, which counts as not won.
    if (p.currentObjectiveID <= 2 || (egg.size() > 2 && egg[2])) {
        eng::Destroy(&GetObject());
        return;
    }
    const size_t side = p.wentLeft ? 0 : 1;
    if (side < pos.size()) GetObject().SetPosition(pos[side]);
}

void OverworldMapFlying::Update() {
    if (enableFlight) return;
    const int level = Player::GetLevel(Skills::Skill::flying);
    if (level < 30) return;
    enableFlight = true;
    // Levels 30 to 49 give 1, 50 to 74 give 2, and 75 upwards give 3.
    flyLevel = level > 74 ? 3 : level >= 50 ? 2 : 1;
}

ENG_REGISTER(JumpingBlockerVavo, void,
             [](eng::TypeBuilder<JumpingBlockerVavo>& t) { t.Field("pos", &JumpingBlockerVavo::pos); })
ENG_REGISTER(OverworldMapFlying, void, [](eng::TypeBuilder<OverworldMapFlying>& t) {
    t.Field("enableFlight", &OverworldMapFlying::enableFlight)
        .Field("flyLevel", &OverworldMapFlying::flyLevel);
})
