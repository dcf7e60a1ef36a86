// A look-at scene for fork throwing at the last stage, which a fresh profile does not reach: bombs,
// the barrier ring, the side cupboards and the hardest targets.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/health/HealthBeginner.h"
#include "trainings/health/HealthPro.h"

namespace {
void BuildHealthBeginnerStage4(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(45);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.95f, 0.91f, 0.84f, 1});
    e.Destroy(screen.canvas);
    TrainingGame* frame = CreateTrainingFrame(e, "Health Beginner");
    BuildHealthBeginnerWorld(e, screen, frame ? &frame->GetObject() : nullptr);
}
}  // namespace

ENG_SCENE("Health Beginner Stage 4", -1, BuildHealthBeginnerStage4)

namespace {
// The ride at its last stage: the five-car coaster on the fairground rails.
void BuildHealthProStage4(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(95);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.33f, 0.27f, 0.5f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e, "Health Pro");
    BuildHealthProWorld(e, screen);
}
}  // namespace

ENG_SCENE("Health Pro Stage 4", -1, BuildHealthProStage4)
