// "Flying Beginner" at its last stage, and the two older ways of playing it, each inside the training frame:
// V1 glides and dives but never ends its run; V2 rides curves under a ceiling at its start height.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "trainings/flying/FlyingBeginner.h"
#include "trainings/flying/FlyingBeginnerOld.h"

namespace {
template <typename World>
void BuildFlyingInFrame(eng::Engine& e, World world) {
    // The frame first, so the run is frozen before the course's own objects start.
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.56f, 0.82f, 0.98f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    world(e, screen);
}
void BuildFlyingBeginnerV1(eng::Engine& e) {
    BuildFlyingInFrame(e, BuildFlyingBeginnerV1World);
}
void BuildFlyingBeginnerV2(eng::Engine& e) {
    BuildFlyingInFrame(e, BuildFlyingBeginnerV2World);
}
// The live duck at flying level 45, so the run plays at stage 4.
void BuildFlyingBeginnerStage4(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(45);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.56f, 0.82f, 0.98f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e, "Flying Beginner");
    BuildFlyingBeginnerWorld(e, screen);
}
}  // namespace

ENG_SCENE("Flying Beginner Stage 4", -1, BuildFlyingBeginnerStage4)
ENG_SCENE("Flying Beginner V1", -1, BuildFlyingBeginnerV1)
ENG_SCENE("Flying Beginner V2", -1, BuildFlyingBeginnerV2)
