#pragma once
// Builders of the race scene's parts, shared by the scene, its tests and the benchmark.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"

class Race;
class RaceVavo;

// A racer with its body, the duck drawing, its particles and its templates named.
RaceVavo* BuildRacer(eng::Engine& engine, bool isPlayer);

// The race's screen: energy bars, place, rush prompt, end text, countdown, pause and quit, the
// sleep notice.
struct RaceScreen {
    eng::Ref<eng::Text> tapToRush, raceEnding, position;
    std::vector<eng::Ref<eng::Text>> captions;  // the bars' names
    eng::ObjectRef raceEndingObject, countdown, quitButton, sleepMessage;
    eng::Ref<eng::Image> energyBar, energyBar2, energyBarB, energyBarB2;
    eng::Vec2 pauseBottomLeft, pauseTopRight;  // viewport rectangle of the corner buttons
    void Apply(Race& race) const;
};
RaceScreen BuildRaceScreen(eng::Engine& engine, const eng::ScreenSetup& screen);
