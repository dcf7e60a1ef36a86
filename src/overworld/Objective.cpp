/*
 * Picks an objective's text from the live profile; when both variant flags are set, the route
 * decides and `flyFirst` is ignored.
 */
#include "overworld/Objective.h"

#include "profile/SaveData.h"

ENG_ASSET_KIND(Objective, eng::Asset, "Objective")

std::string Objective::GetObjective() const {
    const auto& profile = SaveData::currentSaveProfile;
    if (differentIfWentLeft) return profile.wentLeft ? alternateObjective : objective;
    if (differentIfFlyFirst) return profile.flyFirst ? alternateObjective : objective;
    return objective;
}
