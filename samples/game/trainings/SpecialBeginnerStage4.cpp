// A look-at scene for tractor stunts at its hardest stage: the live duck at special level 45, so the
// fast tractor, the kickers and flips all come up.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/special/SpecialBeginner.h"

namespace {
void BuildSpecialBeginnerStage4(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(45);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.6f, 0.84f, 0.97f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e, "Special Beginner");
    BuildSpecialBeginnerWorld(e, screen);
}
}  // namespace

ENG_SCENE("Special Beginner Stage 4", -1, BuildSpecialBeginnerStage4)
