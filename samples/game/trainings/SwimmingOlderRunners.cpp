// The two older ways of playing "Swimming Beginner", each inside the training frame: V2 swims on by
// itself and is sunk, raised and slammed with the action; V3 stays put and dives or leaps while the
// bay scrolls past.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingCanvas.h"
#include "trainings/swimming/SwimmingBeginnerOld.h"

namespace {
template <typename World>
void BuildInFrame(eng::Engine& e, World world) {
    // The frame first, so the run is frozen before the course's own objects start.
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.6f, 0.85f, 0.97f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    world(e, screen);
}
void BuildSwimmingBeginnerV2(eng::Engine& e) {
    BuildInFrame(e, BuildSwimmingBeginnerV2World);
}
void BuildSwimmingBeginnerV3(eng::Engine& e) {
    BuildInFrame(e, BuildSwimmingBeginnerV3World);
}
}  // namespace

ENG_SCENE("Swimming Beginner V2", -1, BuildSwimmingBeginnerV2)
ENG_SCENE("Swimming Beginner V3", -1, BuildSwimmingBeginnerV3)
