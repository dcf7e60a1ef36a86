#pragma once
// The training frame's canvas: the in-run bar, pause button and coin message, the instructions,
// the results panel and the upgrade screen, with a `TrainingGame` wired to all of them. Every
// training scene builds it first, after its cameras, so the run is frozen before its own objects
// start.
#include <string>

#include "engine/core/Engine.h"

class TrainingGame;

// `rulesSceneName` stands in for the scene's name in the skill and beginner-or-pro rules (for
// scenes not named after a training); empty reads the loaded scene's name.
TrainingGame* CreateTrainingFrame(eng::Engine& engine, std::string rulesSceneName = {});
