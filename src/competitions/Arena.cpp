#include "competitions/Arena.h"

#include "profile/SaveData.h"

void Arena::SetName(const std::string& name) {
    SaveData::currentSaveProfile.name = name;
    SaveData::currentSaveProfile.arenaVavoInfo.name = name;
    SaveData::Save(true);
}
