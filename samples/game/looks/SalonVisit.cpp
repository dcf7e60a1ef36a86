// "Salon Visit": the designer opened as the salon, as the overworld's salon door opens it, for a
// duck with a hat, a costume and some coins (to look at the salon without walking there).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "looks/VavoCreate.h"
#include "overworld/DoorState.h"
#include "profile/SaveData.h"

namespace {
void BuildSalonVisit(eng::Engine& e) {
    DoorState::salonScene = true;
    SaveData::SaveProfile& p = SaveData::currentSaveProfile;
    p.completedTutorial = true;
    p.coins = 1234;
    p.name = "Sir Quackalot";
    p.appearance.bodyColourID = 14;
    p.appearance.hairID = 3;
    p.appearance.hatID = 7;
    p.appearance.costumeID = 9;
    p.appearance.eyeHue = 0.75f;
    const eng::SceneInfo* designer = eng::SceneRegistry::Get().Find(VavoCreate::kScene);
    if (!designer) {
        eng::Log::Error("Salon Visit expected the designer scene to be registered, found none");
        return;
    }
    designer->build(e);
}
}  // namespace

ENG_SCENE("Salon Visit", -1, BuildSalonVisit)
