// "Flying Pro" at its last stage inside the training frame: every kind of cannon, bounce pads and
// swinging spiked balls.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "trainings/flying/FlyingPro.h"

namespace {
// The live duck at flying level 95, so the run plays at stage 4.
void BuildFlyingProStage4(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(95);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.55f, 0.8f, 0.97f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e, "Flying Pro");
    BuildFlyingProWorld(e, screen);
}
}  // namespace

ENG_SCENE("Flying Pro Stage 4", -1, BuildFlyingProStage4)
