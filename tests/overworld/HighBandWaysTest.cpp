// The ways on through the high and mountain bands: open water, the chasm's holes and Cinder Peak's
// lava-rock steps hold back a duck without swimming, flying or jumping and let one with the skill
// across; the padlocked gate opens only to a duck holding both key halves; the Crystal Cave's exit
// shaft takes the duck up to Duckport only with the Lantern Pick in the bag; a castle tower's door
// opens to a castle key.
#include <gtest/gtest.h>

#include <string>

#include "SceneWalkFixture.h"
#include "core/audio/SoundPlayers.h"
#include "core/ui/Message.h"
#include "overworld/MapZones.h"
#include "overworld/props/Castle.h"
#include "profile/Items.h"
#include "profile/Player.h"
#include "profile/SaveData.h"

namespace high_band_ways_test {
namespace {

class HighBandWays : public overworld_test::SceneWalkTest {
  protected:
    void Start(eng::Vec2 at) {
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = p.wentLeft = p.reachedWaterfallTown = p.trainingsChosen = true;
        p.currentObjectiveID = 12;
        p.tournamentData.eggIsland = {true, true, true};
        AddSoundPlayers(world.GetEngine());
        LoadOverworld(at);
        world.Step(30);
    }
    // Holds the key for a while and gives the point the duck got to.
    eng::Vec2 Hold(eng::Key key, int frames) {
        input->Push(eng::InputEvent::KeyDown(key));
        for (int i = 0; i < frames; ++i) {
            if (Message::showing) Tap(eng::Key::Space);
            world.Step(1);
        }
        input->Push(eng::InputEvent::KeyUp(key));
        world.StepUntil([&] { return duck->animationInstructions.empty(); }, 900);
        return At();
    }
};

struct Crossing {
    const char* what;
    float VavoStats::*skill;
    eng::Vec2 from;
    eng::Key key;
    eng::Vec2 stopsAt, crossesTo;  // where a duck without the skill stops; how far one with it gets at least
};

class SkillCrossing : public HighBandWays,
                      public ::testing::WithParamInterface<std::tuple<Crossing, bool>> {};

TEST_P(SkillCrossing, HoldsBackOnlyADuckWithoutTheSkill) {
    const auto& [c, learnt] = GetParam();
    SaveData::currentSaveProfile.stats.*c.skill = learnt ? Player::GetXP(5.0f) : 0;
    Start(c.from);
    const eng::Vec2 reached = Hold(c.key, 150);
    if (learnt) {
        const bool across = c.key == eng::Key::A ? reached.x <= c.crossesTo.x : reached.y >= c.crossesTo.y;
        EXPECT_TRUE(across) << c.what << ": stands at " << reached.x << ", " << reached.y;
    } else {
        EXPECT_EQ(reached, c.stopsAt) << c.what << ": stands at " << reached.x << ", " << reached.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    HighBand, SkillCrossing,
    ::testing::Combine(
        ::testing::Values(
            // Into Mirror Lake from the meadow's shore: the shallows, then the open water.
            Crossing{"lake", &VavoStats::swimmingXP, {-13, 80}, eng::Key::A, {-15, 80}, {-17, 80}},
            // Over the Windy Chasm from the south rim to the north rim in one flight.
            Crossing{"chasm", &VavoStats::flyingXP, {45, 75}, eng::Key::W, {45, 75}, {45, 88.5f}},
            // Up Cinder Peak's lava-rock steps from the desert.
            Crossing{"steps", &VavoStats::jumpingXP, {-100, 138}, eng::Key::W, {-100, 139}, {-100, 141}}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).what) + (std::get<1>(info.param) ? "Learnt" : "NotLearnt");
    });

TEST_F(HighBandWays, ThePadlockedGateOpensToBothKeyHalvesOnly) {
    Start({-70, 101});
    EXPECT_EQ(Hold(eng::Key::A, 120), eng::Vec2(-73, 101)) << "shut without the halves";
    Items::AddToInventory<QuestItem>(12);
    Items::AddToInventory<QuestItem>(13);
    Hold(eng::Key::A, 240);
    EXPECT_LT(At().x, -75) << "through the gate, at " << At().x;
    EXPECT_EQ(SaveData::GetQuestStatus(13), SaveData::QuestStatus::finished);
    EXPECT_FALSE(Items::InventoryContains<QuestItem>(12)) << "the halves are used up";
    world.Step(60);
    EXPECT_EQ(MapZones::CurrentZoneId(), 26);
}

TEST_F(HighBandWays, ACastleTowerDoorTakesOneKeyAndLeadsIntoTheCastleRoom) {
    Start({50, 107});
    EXPECT_EQ(Hold(eng::Key::W, 120), eng::Vec2(50, 109.5f)) << "shut without a key";
    EXPECT_FALSE(SaveData::currentSaveProfile.castleDoorsOpen[0]);
    Items::AddToInventory<QuestItem>(CastleDoor::kKey);
    world.Step(30);
    EXPECT_TRUE(SaveData::currentSaveProfile.castleDoorsOpen[0])
        << "the key opens the door the duck stands at";
    EXPECT_FALSE(Items::InventoryContains<QuestItem>(CastleDoor::kKey)) << "and is used up";
    EXPECT_FALSE(SaveData::currentSaveProfile.castleDoorsOpen[1]);
    Hold(eng::Key::W, 60);
    ASSERT_TRUE(AwaitDuck([](eng::Vec2 p) { return p.y < -5; }));
    EXPECT_LT(At().y, -5) << "in the castle room below the map";
    EXPECT_NEAR(At().x, -108, 6);
}

TEST_F(HighBandWays, TheCaveShaftClimbsToDuckportOnlyWithTheLanternPick) {
    Start({-51, 118});
    Hold(eng::Key::D, 20);
    world.Step(120);
    EXPECT_EQ(MapZones::CurrentZoneId(), 22) << "without the pick the shaft stays dark, at " << At().x;
    EXPECT_LT(At().y, 120);
    Hold(eng::Key::A, 20);
    Items::AddToInventory<Weapon>(11);
    Hold(eng::Key::D, 20);
    ASSERT_TRUE(AwaitDuck([](eng::Vec2 p) { return eng::Vec2::Distance(p, {-30, 124}) < 0.1f; }));
    EXPECT_EQ(At(), eng::Vec2(-30, 124));
}

}  // namespace
}  // namespace high_band_ways_test
