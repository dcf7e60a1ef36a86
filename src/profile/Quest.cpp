/*
 * Chooses a quest's marker position from the live profile at each call, so the result can change
 * with the profile.
 */
#include "profile/Quest.h"

#include "profile/SaveData.h"

ENG_ASSET_KIND(Quest, eng::Asset, "Quest")

eng::Vec3 Quest::GetPosition() const {
    // Both flags must hold: a quest without an alternate ignores the route taken.
    return alternatePositionIfWentLeft && SaveData::currentSaveProfile.wentLeft ? alternatePosition
                                                                                : position;
}
