// Look-at scenes for the jumping trainings: the tower and the shaft at stages a fresh profile does
// not reach, and the tower stacked by the older builder from whole sections.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/jumping/JumpingBeginner.h"
#include "trainings/jumping/JumpingPro.h"

namespace {
eng::ScreenSetup JumpingSampleFrame(eng::Engine& e, const char* training, int level) {
    SaveData::currentSaveProfile.stats.SetLevels(level);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.55f, 0.8f, 0.95f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e, training);
    return screen;
}

void BuildJumpingBeginnerStage4(eng::Engine& e) {
    BuildJumpingBeginnerWorld(e, JumpingSampleFrame(e, "Jumping Beginner", 45));
}
void BuildJumpingBeginnerOlder(eng::Engine& e) {
    BuildJumpingBeginnerWorld(e, JumpingSampleFrame(e, "Jumping Beginner", 25), true);
}
void BuildJumpingProStage2(eng::Engine& e) {
    BuildJumpingProWorld(e, JumpingSampleFrame(e, "Jumping Pro", 72));
}
void BuildJumpingProStage4(eng::Engine& e) {
    BuildJumpingProWorld(e, JumpingSampleFrame(e, "Jumping Pro", 95));
}
}  // namespace

ENG_SCENE("Jumping Beginner Stage 4", -1, BuildJumpingBeginnerStage4)
ENG_SCENE("Jumping Beginner Older Tower", -1, BuildJumpingBeginnerOlder)
ENG_SCENE("Jumping Pro Stage 2", -1, BuildJumpingProStage2)
ENG_SCENE("Jumping Pro Stage 4", -1, BuildJumpingProStage4)
