// The walk from each first town's gate to Waterfall Town, by direction keys alone: a duck at the
// gate quest's last step (strong or fit enough) walks through the heavy gate into Whisperwood and up
// the Old Forest Road, or past the quest treadmill into the Sunny Lagoon and up the Coral Coast, talks
// to every character on the way (reading each talk to its end and turning down each challenge), and
// arrives in Waterfall Town at objective 4. Nothing on the way may log an error: a missing dialogue,
// sprite or asset would. The legs come from the map's own blockers (planned once, by breadth-first
// search), so a solid prop dropped onto a path shows here as a leg that cannot be walked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RouteWalkFixture.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"

namespace middle_band_test {
namespace {
using overworld_test::Step;

#include "MiddleBandRoutes.inc"

// With every zone of the world built, the whole door list stands at load (some 110 objects), so the
// walk's bound sits a little above the 2,000 the band's own contents keep under.
constexpr size_t kMostObjects = 2100;

class MiddleBandWalk : public overworld_test::RouteWalkTest {
  protected:
    void Start(bool left) {
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.wentLeft = left;
        p.bridgeBroken = true;
        p.currentObjectiveID = 2;
        // Strong (left) or fit (right) enough for the gate quest, which the gate's keeper has noted.
        const float xp = Player::GetXP(10.0f);
        (left ? p.stats.strengthXP : p.stats.enduranceXP) = xp;
        auto& gateQuest = p.questData.quests[15];
        gateQuest.status = SaveData::QuestStatus::started;
        gateQuest.currentStep = 1;
        AddSoundPlayers(world.GetEngine());
        LoadOverworld({left ? -60.0f : 60.0f, 8});
        eng::Log::ClearRecent();
    }
    void DropOffTheLedge(bool left);
};

TEST_F(MiddleBandWalk, LeftRouteThroughTheHeavyGateWhisperwoodAndTheForestRoad) {
    Start(true);
    Run(kLeftRoute);
    EXPECT_EQ(MapZones::CurrentZoneId(), 21);
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 4) << "Waterfall Town found";
    EXPECT_EQ(SaveData::GetQuestStatus(15), SaveData::QuestStatus::finished) << "the heavy gate opened";
    EXPECT_EQ(talked.size(), 16u);
    EXPECT_LT(most, kMostObjects) << "the zones' contents come and go as the duck walks";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The one-way ledges: off the forest road down into Brawlbury, off the coast road down into Dashford;
// neither can be walked back up.
void MiddleBandWalk::DropOffTheLedge(bool left) {
    const float x = left ? -44.0f : 44.0f, side = left ? -1.0f : 1.0f;
    Start(left);
    duck->TeleportToPosition({x, 31}, false);
    world.Step(30);
    ASSERT_TRUE(Leg({'S', {x, 30.5f}}));
    ASSERT_TRUE(Leg({left ? 'A' : 'D', {x + side, 29.5f}}))
        << "jumped down into the cove, stands at " << At().x << ", " << At().y;
    world.Step(60);
    EXPECT_EQ(MapZones::CurrentZoneId(), left ? 3 : 5);
    ASSERT_TRUE(Leg({'S', {x + side, 27}})) << "the cove opens onto the town";
    EXPECT_FALSE(Leg({'W', {x + side, 30.5f}})) << "no way back up";
}

TEST_F(MiddleBandWalk, TheForestRoadLedgeDropsIntoBrawlburyOneWay) {
    DropOffTheLedge(true);
}

TEST_F(MiddleBandWalk, TheCoastRoadLedgeDropsIntoDashfordOneWay) {
    DropOffTheLedge(false);
}

TEST_F(MiddleBandWalk, RightRoutePastTheTreadmillTheLagoonAndTheCoast) {
    Start(false);
    Run(kRightRoute);
    EXPECT_EQ(MapZones::CurrentZoneId(), 21);
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 4) << "Waterfall Town found";
    EXPECT_EQ(talked.size(), 14u);
    EXPECT_LT(most, kMostObjects) << "the zones' contents come and go as the duck walks";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace middle_band_test
