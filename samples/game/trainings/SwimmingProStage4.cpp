// "Swimming Pro Stage 4": the deep-water dodge with the duck at swimming level 95, so sharks hunt,
// mines are laid and torpedoes bounce off each other.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "trainings/swimming/SwimmingPro.h"

namespace {
void BuildSwimmingProStage4(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(95);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.11f, 0.33f, 0.56f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e, "Swimming Pro");
    BuildSwimmingProWorld(e, screen);
}
}  // namespace

ENG_SCENE("Swimming Pro Stage 4", -1, BuildSwimmingProStage4)
