/*
 * Switches its first child by two profile ids each frame: opened 3 with current 4 shows it, 4 with
 * 4 hides it.
 */
#include "overworld/ObjectiveNotificationIcon.h"

#include "engine/core/Object.h"
#include "profile/SaveData.h"

void ObjectiveNotificationIcon::Update() {
    const auto& children = GetObject().Children();
    if (children.empty()) return;
    const auto& profile = SaveData::currentSaveProfile;
    children.front()->SetActive(profile.openedObjectiveID < profile.currentObjectiveID);
}

ENG_REGISTER(ObjectiveNotificationIcon, void, nullptr)
