// Look-at scenes for the ride's older vehicles, each on a long track laid by the track-shape tool:
// the old bike (hold to brake), the tractor and caravan, and the old coaster that bursts on crates.
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "trainings/health/HealthProOlder.h"

namespace {
void BuildOlderRide(eng::Engine& e, int level, int stage) {
    SaveData::currentSaveProfile.stats.SetLevels(level);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.62f, 0.84f, 0.96f, 1});
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e, "Health Pro");
    screen.mainCamera->orthographicSize = 12;
    BuildHealthProOlderWorld(e, screen.mainCamera->GetObject(), stage);
}
}  // namespace

ENG_SCENE("Health Pro Older Bike", -1, [](eng::Engine& e) { BuildOlderRide(e, 55, 0); })
ENG_SCENE("Health Pro Older Tractor", -1, [](eng::Engine& e) { BuildOlderRide(e, 75, 2); })
ENG_SCENE("Health Pro Older Coaster", -1, [](eng::Engine& e) { BuildOlderRide(e, 95, 4); })
