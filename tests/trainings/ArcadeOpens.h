#pragma once
// The arcade plays a built training: its screen no longer says it is coming soon, PLAY takes the
// tickets and loads the training's scene in arcade mode.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "training/arcade/Arcade.h"

inline void ExpectTheArcadeOpens(eng::TestWorld& world, Skills::Skill skill, const std::string& scene,
                                 TrainingInfo::Type difficulty = TrainingInfo::Type::beginner) {
    SaveData::currentSaveProfile.arcadeTickets = 50;
    Arcade::skill = skill;
    Arcade::difficulty = difficulty;
    world.LoadScene("Arcade");
    world.Step(5);
    Arcade* arcade = world->FindFirst<Arcade>();
    ASSERT_NE(arcade, nullptr);
    arcade->UpdateInfo();
    ASSERT_TRUE(arcade->game.trainingInfo);
    EXPECT_EQ(arcade->game.trainingInfo->skill, skill);
    EXPECT_FALSE(arcade->notBuiltLabel->GetObject().ActiveSelf());
    EXPECT_TRUE(arcade->Play());
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, 600));
    EXPECT_TRUE(TrainingGame::arcadeMode);
}
