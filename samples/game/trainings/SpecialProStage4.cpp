// A look-at scene for find the duck at its hardest stage: the live duck at special level 95, so
// running, twin, flying and space searches all come up.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/special/SpecialPro.h"

namespace {
void BuildSpecialProStage4(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(95);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.55f, 0.82f, 0.96f, 1});
    e.Destroy(screen.canvas);
    TrainingGame* frame = CreateTrainingFrame(e, "Special Pro");
    BuildSpecialProWorld(e, screen, &frame->GetObject());
}
}  // namespace

ENG_SCENE("Special Pro Stage 4", -1, BuildSpecialProStage4)
