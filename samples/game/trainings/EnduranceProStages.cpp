// "Endurance Pro Stage 1" .. "Stage 4": the shield run with the duck at endurance level 65, 75, 85
// and 95, so each course can be looked at straight away: the cliff, the harder park, the sea, the sky.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "trainings/endurance/EndurancePro.h"

namespace {
template <int Stage>
void BuildEnduranceProStage(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(55 + 10 * Stage);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.55f, 0.8f, 0.96f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e, "Endurance Pro");
    BuildEnduranceProWorld(e, screen);
}
}  // namespace

ENG_SCENE("Endurance Pro Stage 1", -1, BuildEnduranceProStage<1>)
ENG_SCENE("Endurance Pro Stage 2", -1, BuildEnduranceProStage<2>)
ENG_SCENE("Endurance Pro Stage 3", -1, BuildEnduranceProStage<3>)
ENG_SCENE("Endurance Pro Stage 4", -1, BuildEnduranceProStage<4>)
