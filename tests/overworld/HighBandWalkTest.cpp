// The walk from the rope bridge to Duckport, by direction keys alone, once swimming first and once
// flying first: a duck that has won the Egg Island tournament (objective 8) crosses the rope bridge
// into High Meadow, talks to the meadow's characters, learns its first skill at the barn, then swims
// across Mirror Lake to the foothills or flies over the Windy Chasm to its north rim, walks into
// Mount Plume, down into the Crystal Cave, picks up the Lantern Pick in the deep chamber and rides the
// exit shaft up into Duckport, at objective 12. Nothing on the way may log an error or a missing
// asset. The legs come from the map's own blockers and skill layers (tools/overworldgen/plan_walks.py).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RouteWalkFixture.h"
#include "core/audio/SoundPlayers.h"
#include "engine/core/Log.h"
#include "overworld/DoorPlan.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"
#include "profile/Items.h"
#include "profile/Player.h"
#include "profile/SaveData.h"

namespace high_band_test {
namespace {
using overworld_test::Step;

#include "HighBandRoutes.inc"

class HighBandWalk : public overworld_test::RouteWalkTest {
  protected:
    void Start() {
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = p.wentLeft = p.reachedWaterfallTown = true;
        p.currentObjectiveID = 8;
        p.tournamentData.eggIsland = {true, true, true};
        p.stats.jumpingXP = Player::GetXP(10.0f);
        AddSoundPlayers(world.GetEngine());
        LoadOverworld({0, 59});
        eng::Log::ClearRecent();
    }
    // What the barn's training leaves behind: the first skill, chosen for good, and the duck back
    // on the overworld at the barn's door.
    void LearnAtTheBarn(bool fly) {
        auto& p = SaveData::currentSaveProfile;
        p.trainingsChosen = true;
        p.flyFirst = fly;
        (fly ? p.stats.flyingXP : p.stats.swimmingXP) = Player::GetXP(5.0f);
        Reload(At());
    }
    void Reload(eng::Vec2 at) {
        SaveData::currentSaveProfile.overworldPosition = eng::Vec3(at, 0);
        world.LoadScene("Overworld");
        world.Step(2);
        duck = OverworldVavo::instance.Get();
        ASSERT_NE(duck, nullptr);
        world.Step(150);  // the story controller looks at the skills two seconds in
        CollectMissing();
    }
    // Errors, and any asset the scene looked for and did not find.
    void CollectMissing() {
        for (const eng::LogLine& line : eng::Log::Recent())
            if (line.level == eng::LogLevel::Warning && line.text.find("found none") != std::string::npos)
                errors.push_back(line.text);
        CollectErrors();
    }
    void Walk(bool fly) {
        Start();
        Run(kToTheBarn);
        EXPECT_EQ(MapZones::CurrentZoneId(), 15);
        EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 9) << "over the rope bridge";
        LearnAtTheBarn(fly);
        EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 10) << "the first skill learnt";
        Run(fly ? kFlyToMountPlume : kSwimToMountPlume);
        CollectMissing();
        EXPECT_EQ(MapZones::CurrentZoneId(), 19);
        EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 11) << "in Mount Plume";
        Run(kThroughTheCave);
        EXPECT_TRUE(Items::InventoryContains<Weapon>(11)) << "the Lantern Pick from the deep chamber";
        EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 12) << "the Crystal Cave explored";
        // The shaft takes the duck up into Duckport.
        ASSERT_TRUE(AwaitDuck([](eng::Vec2 p) { return eng::Vec2::Distance(p, {-30, 124}) < 0.1f; }));
        CollectMissing();
        EXPECT_EQ(At(), eng::Vec2(-30, 124)) << "up the exit shaft";
        world.Step(90);
        EXPECT_EQ(MapZones::CurrentZoneId(), 23);
        EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 12);
        // The city's own content (its track, its streets) is looked at once the city is built.
        if (doors::IsBuiltZone(23)) CollectMissing();
        EXPECT_LT(most, 2000u) << "the zones' contents come and go as the duck walks";
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
};

TEST_F(HighBandWalk, SwimFirstAcrossMirrorLakeThroughMountPlumeAndTheCaveIntoDuckport) {
    Walk(false);
    EXPECT_EQ(talked, (std::vector<int>{35, 79, 80, 57, 84, 88, 56, 39}));
}

TEST_F(HighBandWalk, FlyFirstOverTheWindyChasmThroughMountPlumeAndTheCaveIntoDuckport) {
    Walk(true);
    EXPECT_EQ(talked, (std::vector<int>{35, 79, 80, 58, 81, 48, 37, 88, 56, 39}));
}

}  // namespace
}  // namespace high_band_test
