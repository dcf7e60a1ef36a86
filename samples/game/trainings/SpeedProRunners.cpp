// Look-at scenes for the older Speed Pro runners, each on the rooftops inside the training frame.
// Up jumps, down slides; the pause menu leaves the two runners that never end a run.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingCanvas.h"
#include "trainings/speed/SpeedProOlder.h"

namespace {
template <SpeedProOlderRunner Which>
void BuildSpeedProRunnerSample(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.42f, 0.47f, 0.78f, 1});
    e.Destroy(screen.canvas);
    // The frame reads the skill and stage range from the training's own name.
    CreateTrainingFrame(e, "Speed Pro");
    BuildSpeedProOlderWorld(e, screen, Which);
}
}  // namespace

ENG_SCENE("Speed Pro Test Runner", -1, BuildSpeedProRunnerSample<SpeedProOlderRunner::test>)
ENG_SCENE("Speed Pro Runner 1", -1, BuildSpeedProRunnerSample<SpeedProOlderRunner::vavo>)
ENG_SCENE("Speed Pro Runner 2", -1, BuildSpeedProRunnerSample<SpeedProOlderRunner::vavo2>)
