/*
 * Picks between an objective's normal and alternate fields. The getters share one test, so text,
 * skill, zone and position switch together, and it reads the live profile on each call.
 */
#include "profile/Objective.h"

#include "profile/SaveData.h"

ENG_ASSET_KIND(Objective, eng::Asset, "Objective")

bool Objective::UsesAlternate() const {
    const auto& profile = SaveData::currentSaveProfile;
    // With both flags set, a profile that did not go left gets the normal variant, even if
    // flyFirst is true.
    if (differentIfWentLeft) return profile.wentLeft;
    if (differentIfFlyFirst) return profile.flyFirst;
    return false;
}

std::string Objective::GetObjective() const {
    return UsesAlternate() ? alternateObjective : objective;
}

std::string Objective::GetDescription() const {
    return UsesAlternate() ? alternateDescription : description;
}

Skills::Skill Objective::GetSkill() const {
    return UsesAlternate() ? alternateSkill : skill;
}

int Objective::GetMapZoneID() const {
    return UsesAlternate() ? alternateMapZoneID : mapZoneID;
}

eng::Vec2 Objective::GetPosition() const {
    return UsesAlternate() ? alternatePosition : position;
}
