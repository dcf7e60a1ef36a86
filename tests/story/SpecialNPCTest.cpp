// The special ducks of the overworld: the guide's ready-made race and battle hand her drawn duck
// over as the opponent (the battle arms both with the twig sword), and the mother duck wears the
// top-down bun and apron facing away and the side pair facing west.
#include <gtest/gtest.h>

#include "../overworld/OverworldFixture.h"
#include "competitions/BattleState.h"
#include "competitions/RaceState.h"
#include "profile/Items.h"
#include "story/MotherVavo.h"
#include "story/OverworldNPCs.h"
#include "story/Vozez.h"

namespace {

class SpecialNPCTest : public overworld_test::OverworldTest {
  protected:
    // The hair and body colour set here are what the tests look for in the opponent's appearance
    // later. The id alone decides whether a duck gets special behaviour, as both kinds are placed
    // in the same way.
    NPC* Place(int id) {
        OverworldNPCs::Placement p;
        p.id = id;
        p.name = "Someone";
        p.look.hairID = 2;
        p.look.bodyColourID = 5;
        NPC* npc = OverworldNPCs::Create(world.GetEngine(), p, nullptr);
        world.Step(1);
        return npc;
    }
};

TEST_F(SpecialNPCTest, TheGuidesBattleArmsBothDucksAndHerRaceHandsHerLooksOver) {
    NPC* guide = Place(Vozez::kNpcId);
    ASSERT_TRUE(guide);
    auto* vozez = guide->GetObject().Get<Vozez>();
    ASSERT_TRUE(vozez) << "the guide carries her two challenges";
    // Called directly, without a talk, so the checks below cover what the challenge itself sets
    // up: the player's weapon, the opponent's looks and name, and the target scene.
    vozez->TutorialBattle();
    EXPECT_TRUE(Items::InventoryContains<Weapon>(1));
    EXPECT_EQ(SaveData::currentSaveProfile.appearance.weaponID, 1);
    EXPECT_EQ(BattleState::enemyNPCID, 143);
    EXPECT_EQ(BattleState::enemyAppearence.weaponID, 1);
    EXPECT_EQ(BattleState::enemyAppearence.bodyColourID, 5);
    EXPECT_EQ(BattleState::enemyName, "VOZEZ");
    EXPECT_EQ(TransitionState::targetScene, "Battle");

    // The battle has begun a change of scene. The race asks for one too, so it is not called until
    // the first is over.
    world.StepUntil([] { return !Transition::isTransitioning; }, 600);
    // A fresh guide is placed, and the pointer from before the transition is not used again.
    NPC* again = Place(Vozez::kNpcId);
    again->GetObject().Get<Vozez>()->TutorialRace();
    EXPECT_EQ(RaceState::mainNPCID, 143);
    EXPECT_EQ(RaceState::mainNPCAppearance.hairID, 2);
    EXPECT_FALSE(Place(7)->GetObject().Get<Vozez>()) << "only the guide";
}

// The mother duck is turned through a series of directions, and after each turn exactly one of the
// two pairs may be active.
TEST_F(SpecialNPCTest, TheMotherWearsTheTopPairFacingAwayAndTheSidePairFacingWest) {
    NPC* mother = Place(MotherVavo::kNpcId);
    auto* looks = mother->GetObject().Get<MotherVavo>();
    ASSERT_TRUE(looks && looks->dg);
    struct Case {
        VavoGraphics::Direction facing;
        bool top;
    };
    // The order of the cases matters. South is tried straight after north and so expects the top
    // pair; tried after west, it would expect the side pair.
    const Case cases[] = {{VavoGraphics::Direction::west, false},
                          {VavoGraphics::Direction::north, true},
                          {VavoGraphics::Direction::south, true},  // keeps the last pair
                          {VavoGraphics::Direction::west, false},
                          {VavoGraphics::Direction::east, false}};
    for (const Case& c : cases) {
        looks->dg->ChangeDirection(c.facing);
        // The pairs follow the direction during the frame and not inside ChangeDirection, so one
        // step is needed before looking.
        world.Step(1);
        EXPECT_EQ(looks->hairTop->ActiveSelf(), c.top) << static_cast<int>(c.facing);
        EXPECT_EQ(looks->apronTop->ActiveSelf(), c.top);
        EXPECT_EQ(looks->hairSide->ActiveSelf(), !c.top);
        EXPECT_EQ(looks->apronSide->ActiveSelf(), !c.top);
    }
}

}  // namespace
