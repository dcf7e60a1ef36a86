// Look-at scenes for Speed Pro: the run at its hardest stage, and each older runner on the rooftops
// inside the training frame. Up jumps, down slides; the pause menu leaves the two older runners
// that never end a run.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "trainings/speed/SpeedPro.h"
#include "trainings/speed/SpeedProOlder.h"

namespace {
const eng::Color kSpeedProSampleSky{0.42f, 0.47f, 0.78f, 1};

// The screen and the frame; the frame reads the skill and stage range from the training's name.
eng::ScreenSetup SpeedProSampleFrame(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, kSpeedProSampleSky);
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e, "Speed Pro");
    return screen;
}

template <SpeedProOlderKind Which>
void BuildSpeedProRunnerSample(eng::Engine& e) {
    BuildSpeedProOlderWorld(e, SpeedProSampleFrame(e), Which);
}

// The live duck at speed level 95, so the run plays at stage 4.
void BuildSpeedProStage4(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(95);
    BuildSpeedProWorld(e, SpeedProSampleFrame(e));
}
}  // namespace

ENG_SCENE("Speed Pro Stage 4", -1, BuildSpeedProStage4)
ENG_SCENE("Speed Pro Test Runner", -1, BuildSpeedProRunnerSample<SpeedProOlderKind::test>)
ENG_SCENE("Speed Pro Runner 1", -1, BuildSpeedProRunnerSample<SpeedProOlderKind::vavo>)
ENG_SCENE("Speed Pro Runner 2", -1, BuildSpeedProRunnerSample<SpeedProOlderKind::vavo2>)
