// Look-at scenes for the cooking game: the live kitchen at its last stage, which a fresh profile does
// not reach, and the two older kitchens inside the training frame.
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthPro.h"
#include "trainings/strength/StrengthProOlder.h"

namespace {
template <typename World>
void BuildKitchenInFrame(eng::Engine& e, int level, World world) {
    if (level > 0) SaveData::currentSaveProfile.stats.SetLevels(level);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.96f, 0.89f, 0.79f, 1});
    e.Destroy(screen.canvas);
    TrainingGame* frame = CreateTrainingFrame(e, "Strength Pro");
    world(e, screen, frame ? &frame->GetObject() : nullptr);
}
void BuildStage4(eng::Engine& e) {
    BuildKitchenInFrame(e, 95, [](eng::Engine& en, const eng::ScreenSetup& s, eng::Object* hud) {
        BuildStrengthProWorld(en, s, hud);
    });
}
void BuildV1(eng::Engine& e) {
    BuildKitchenInFrame(e, 0, BuildStrengthProV1World);
}
void BuildV2(eng::Engine& e) {
    BuildKitchenInFrame(e, 0, BuildStrengthProV2World);
}
}  // namespace

ENG_SCENE("Strength Pro Stage 4", -1, BuildStage4)
ENG_SCENE("Strength Pro V1", -1, BuildV1)
ENG_SCENE("Strength Pro V2", -1, BuildV2)
