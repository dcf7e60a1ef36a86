// "Modelling Photo Visit": Egg Island with the modelling job's photo open over it, to look at the
// pop-up without talking the job up first.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "profile/SaveData.h"
#include "story/QuestNPC.h"

namespace {
void BuildPhotoVisit(eng::Engine& e) {
    SaveData::SaveProfile& p = SaveData::currentSaveProfile;
    p.completedTutorial = true;
    p.overworldPosition = {-9, 4, 0};
    p.modellingQuestDVavoGraphics = {"3", "12", "6"};  // eye, body colour, hair
    const eng::SceneInfo* overworld = eng::SceneRegistry::Get().Find("Overworld");
    if (!overworld || !overworld->build) {
        eng::Log::Error("The visit expected the scene \"Overworld\" to be registered, found none");
        return;
    }
    overworld->build(e);
    QuestNPC::ShowPicture();
}
}  // namespace

ENG_SCENE("Modelling Photo Visit", -1, BuildPhotoVisit)
