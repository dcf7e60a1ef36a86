#pragma once
// The framework's three big panels, each built onto the training canvas and wired into the
// `TrainingGame` that owns them.
#include "engine/core/Engine.h"
#include "training/TrainingGame.h"

namespace training_screens {
void BuildInstructions(eng::Object* canvas, TrainingGame& game);
void BuildResults(eng::Object* canvas, TrainingGame& game, eng::Ref<TrainingGame> ref);
void BuildUpgradeScreen(eng::Object* canvas, TrainingGame& game, eng::Ref<TrainingGame> ref);
}  // namespace training_screens
