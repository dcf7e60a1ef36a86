#include "story/NPCEvent.h"

#include "profile/SaveData.h"

void NPCEvent::Start() {
    SaveData::currentSaveProfile.events.push_back(npcEvent);
}
