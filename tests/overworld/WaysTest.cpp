// The path split's bridges, the two story gates, the skill blockers and the one-way ledge, each on a
// small hand-made map with the live profile.
#include <string>
#include <vector>

#include "OverworldFixture.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/props/BreakBridge.h"
#include "overworld/props/Gates.h"
#include "overworld/props/SkillBlockers.h"
#include "overworld/props/StoryBlockers.h"
#include "profile/Items.h"
#include "profile/QuestNotices.h"

namespace overworld_test {
namespace {

// Builds bridges, gates, blockers and ledges by hand around one duck, then moves the duck or edits
// the live profile and checks which colliders and child objects are left on. The profile is both
// input and result: objective, XP, quest state and route decide how a prop starts, and props write
// their outcome back to it. Tests that loop over cases therefore set the profile before creating
// the prop, and destroy the prop and often the duck before the next round. Sounds and notices are
// recorded for the whole test, so their counts carry over between cases unless cleared.
class WaysTest : public OverworldTest {
  protected:
    // Both kinds of notice go into the same list, which the tests only check for being empty or
    // not. The handlers hold a pointer to this fixture, so the destructor has to take them out
    // again.
    WaysTest() {
        audio = &eng::AudioSystem::AddTo(world.GetEngine());
        QuestNotices::Install([this](const QuestNotice& n) { notices.push_back(n.topTitle); },
                              [this](const std::string& text) { notices.push_back(text); });
    }
    ~WaysTest() override { QuestNotices::Install(nullptr, nullptr); }

    // The two bridges mirror each other: the west deck spans x -16 to -12 around -14, the east one
    // 12 to 16 around 14, both from y 17 to 19. The parts are attached while the bridge is
    // inactive, and the frame stepped at the end already lets a duck on the deck set it off.
    BreakBridge* MakeBridge(bool left) {
        Fill("Bridge", {left ? -16.0f : 12.0f, 17}, {left ? -12.0f : 16.0f, 19});
        eng::Object* o = world.Create(left ? "West Bridge" : "East Bridge");
        o->SetActive(false);
        o->SetPosition({left ? -14.0f : 14.0f, 18, 0});
        auto* b = o->AddBehaviour<BreakBridge>();
        b->leftBridge = left;
        b->bBridge = eng::ObjectRef(world.Create("Back", o));
        b->fBridge = eng::ObjectRef(world.Create("Front", o));
        eng::Object* broken = world.Create("Broken", o);
        // The member is overwritten by each bridge made, so it refers to the latest one. It does
        // not play on awake, so finding it playing means the break started it.
        smoke = world.Create("Smoke", broken)->AddBehaviour<eng::ParticleSystem>();
        smoke->playOnAwake = false;
        broken->SetActive(false);
        b->brokenBridge = eng::ObjectRef(broken);
        b->bridgeBlock = eng::ObjectRef(world.Create("Block", o));
        o->SetActive(true);
        world.Step(1);
        return b;
    }
    // Looks at the wreck on screen and not at the saved flag, so a test can tell the two apart.
    static bool Broken(const BreakBridge& b) { return b.brokenBridge.Get()->ActiveSelf(); }
    size_t Played(const char* clip) const {
        return audio->Recording()->Of(eng::AudioEvent::Kind::Play, clip).size();
    }
    // The session reset comes with the fresh profile because the bridge also keeps state outside
    // the profile: bridgeNotBroken turns false as soon as a bridge starts to give way, before
    // anything is saved. With the profile alone replaced, that state could leak into the next
    // game.
    static void NewGameAfterTheTutorial() {
        eng::StateResets::ResetSession();
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        SaveData::currentSaveProfile.completedTutorial = true;
        SaveData::currentSaveProfile.currentObjectiveID = 1;
    }

    eng::AudioSystem* audio = nullptr;
    eng::ParticleSystem* smoke = nullptr;
    std::vector<std::string> notices;
};

// Running both sides in one test also shows that the first game's break does not stop the second
// game's bridge from breaking.
TEST_F(WaysTest, TheFirstBridgeCrossedBreaksASecondLaterAndSavesTheRouteForEitherSide) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "west bridge" : "east bridge");
        NewGameAfterTheTutorial();
        Duck({left ? -14.0f : 14.0f, 19});
        BreakBridge* bridge = MakeBridge(left);
        EXPECT_TRUE(duck->stopped) << "the duck is held while the bridge gives way";
        EXPECT_FALSE(BreakBridge::bridgeNotBroken());
        EXPECT_FALSE(SaveData::currentSaveProfile.bridgeBroken) << "nothing is saved before it breaks";
        // The two waits bracket the one-second delay: still whole after 0.9 seconds, broken after
        // 1.2.
        world.StepSeconds(0.9f);
        EXPECT_FALSE(Broken(*bridge));
        world.StepSeconds(0.3f);
        EXPECT_TRUE(Broken(*bridge));
        EXPECT_FALSE(bridge->bBridge.Get()->ActiveSelf());
        EXPECT_FALSE(bridge->bridgeBlock.Get()->ActiveSelf());
        EXPECT_TRUE(SaveData::currentSaveProfile.bridgeBroken);
        EXPECT_EQ(SaveData::currentSaveProfile.wentLeft, left);
        EXPECT_TRUE(smoke->IsPlaying());
        // The recording is not cleared between rounds, so the east bridge's splash and crash are
        // the second of each.
        EXPECT_EQ(Played("Water Splash 1"), left ? 1u : 2u);
        EXPECT_EQ(Played("Crash Wood 2"), left ? 1u : 2u);
        eng::Destroy(&bridge->GetObject());
        eng::Destroy(&duck->GetObject());
        world.Step(1);
    }
}

TEST_F(WaysTest, TheShoreBelowTheDeckDoesNotBreakIt) {
    NewGameAfterTheTutorial();
    Duck({-14, 16});
    BreakBridge* bridge = MakeBridge(true);
    // Longer than the delay, so a break wrongly started at y 16 would show by now. The deck begins
    // at y 17.
    world.StepSeconds(1.2f);
    EXPECT_FALSE(Broken(*bridge));
    EXPECT_TRUE(BreakBridge::bridgeNotBroken());
    duck->GetObject().SetPosition({-14, 17, 0});
    world.StepSeconds(1.2f);
    EXPECT_TRUE(Broken(*bridge)) << "the first step onto the deck";
}

TEST_F(WaysTest, ASecondNewGameInTheSameRunBreaksItsOwnBridge) {
    NewGameAfterTheTutorial();
    Duck({-14, 19});
    BreakBridge* first = MakeBridge(true);
    world.StepSeconds(1.2f);
    ASSERT_TRUE(SaveData::currentSaveProfile.wentLeft);
    eng::Destroy(&first->GetObject());
    eng::Destroy(&duck->GetObject());
    world.Step(1);

    // Must come before the new duck and bridge, since the bridge reads this state when it starts.
    NewGameAfterTheTutorial();  // the title screen starts another duck
    EXPECT_TRUE(BreakBridge::bridgeNotBroken());
    Duck({14, 19});
    BreakBridge* second = MakeBridge(false);
    world.StepSeconds(1.2f);
    EXPECT_TRUE(Broken(*second));
    EXPECT_TRUE(SaveData::currentSaveProfile.bridgeBroken);
    EXPECT_FALSE(SaveData::currentSaveProfile.wentLeft) << "the second game took the east bridge";
}

// The bridge taken comes back broken only for a duck at jumping level 0 with an early objective.
// Either level 1 or objective 6 is enough to find it standing.
TEST_F(WaysTest, ALoadedRouteRebuildsTheBridgesWithoutSmoke) {
    struct Case {
        const char* what;
        float jumpingLevel;
        int objective;
        bool westBroken;
    } cases[] = {{"a duck that cannot jump", 0, 2, true},
                 {"a duck that can jump", 1, 2, false},
                 {"past the second town", 0, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& p = SaveData::currentSaveProfile;
        p = SaveData::SaveProfile();
        // All three flags are set, so every case loads a game whose west bridge has already given
        // way.
        p.completedTutorial = p.bridgeBroken = p.wentLeft = true;
        p.currentObjectiveID = c.objective;
        p.stats.jumpingXP = VavoStats::GetXP(c.jumpingLevel);
        Duck({0, 0});
        BreakBridge* west = MakeBridge(true);
        BreakBridge* east = MakeBridge(false);
        EXPECT_EQ(Broken(*west), c.westBroken);
        EXPECT_FALSE(Broken(*east)) << "the bridge not taken stands";
        EXPECT_FALSE(smoke->IsPlaying());
        EXPECT_FALSE(west->bridgeBlock.Get()->ActiveSelf());
        EXPECT_FALSE(duck->stopped);
        for (auto* o : {&west->GetObject(), &east->GetObject(), &duck->GetObject()}) eng::Destroy(o);
        world.Step(1);
    }
    // Counted over all three cases: rebuilding a broken bridge from the profile must not replay
    // the crash.
    EXPECT_EQ(Played("Crash Wood 2"), 0u);
}

TEST_F(WaysTest, TheHeavyGateHoldsUntilQuestFifteenHasItsStepThenOpensAndFinishesIt) {
    auto& p = SaveData::currentSaveProfile;
    p.currentObjectiveID = 2;
    Duck({-62, 8});
    eng::Object* o = Wall({-63, 8}, {0.9f, 0.45f});
    // Kept inactive until the animation object is assigned and hidden, so the gate starts with
    // both in place.
    o->SetActive(false);
    auto* gate = o->AddBehaviour<RequireSkillToOpen>();
    gate->gateAnimation = eng::ObjectRef(world.Create("Open", o));
    gate->gateAnimation.Get()->SetActive(false);
    o->SetActive(true);
    world.Step(2);
    auto* box = o->Get<eng::BoxCollider2D>();
    EXPECT_TRUE(box->Enabled()) << "no step of the quest: the gate stays shut";
    EXPECT_FALSE(gate->removed);

    // The gate opens in two stages. A quest step alone switches the collider off in the next
    // frame, while the duck is still a unit away at x -62; swinging open and finishing the quest
    // wait until it comes near.
    p.questData.quests[15].currentStep = 1;
    world.Step(1);
    EXPECT_FALSE(box->Enabled()) << "strong enough: the gate no longer holds";
    EXPECT_FALSE(gate->removed) << "a unit away, it has not swung open yet";
    // 0.4 units from the gate at x -63, inside the half-unit limit, and on its far side.
    duck->GetObject().SetPosition({-63.4f, 8, 0});
    world.Step(1);
    EXPECT_TRUE(gate->removed) << "the duck stands within half a unit of it";
    EXPECT_TRUE(gate->gateAnimation.Get()->ActiveSelf());
    EXPECT_TRUE(SaveData::QuestComplete(15));
    EXPECT_EQ(p.currentObjectiveID, 3);
    EXPECT_FALSE(notices.empty()) << "the ordinary completion tells the player";
}

// Two separate reasons open the gate at start: at objective 2 the quest is already finished, at
// objective 5 the story alone is enough. In the second case the gate also marks the quest
// complete, but without a notice.
TEST_F(WaysTest, TheHeavyGateStandsOpenAtStartOnceTheStoryIsPastIt) {
    for (int objective : {2, 5}) {
        notices.clear();
        auto& p = SaveData::currentSaveProfile;
        p = SaveData::SaveProfile();
        p.currentObjectiveID = objective;
        if (objective == 2) p.questData.quests[15].status = SaveData::QuestStatus::finished;
        Duck({0, 0});
        eng::Object* o = Wall({-63, 8}, {0.9f, 0.45f});
        auto* gate = o->AddBehaviour<RequireSkillToOpen>();
        world.Step(1);
        EXPECT_TRUE(gate->removed) << objective;
        EXPECT_FALSE(o->Get<eng::BoxCollider2D>()->Enabled());
        EXPECT_TRUE(SaveData::QuestComplete(RequireSkillToOpen::kQuest));
        if (objective == 5) EXPECT_TRUE(notices.empty()) << "a story past the gate is told nothing new";
        eng::Destroy(o);
        eng::Destroy(&duck->GetObject());
        world.Step(1);
    }
}

TEST_F(WaysTest, ThePadlockedGateWantsBothKeyHalves) {
    Duck({4, 0});
    eng::Object* o = Wall({4.5f, 0.25f}, {0.9f, 0.4f});
    auto* gate = o->AddBehaviour<Gate>();
    gate->padlock = eng::ObjectRef(world.Create("Padlock", o));
    // The duck already stands beside the gate, so the missing half is the one thing holding it
    // shut. Opening uses up both halves.
    Items::AddToInventory<QuestItem>(Gate::kKeyLeft);
    world.Step(2);
    EXPECT_TRUE(o->Get<eng::BoxCollider2D>()->Enabled()) << "one half is not enough";
    EXPECT_FALSE(gate->removed);
    Items::AddToInventory<QuestItem>(Gate::kKeyRight);
    world.Step(1);
    EXPECT_TRUE(gate->removed);
    EXPECT_FALSE(o->Get<eng::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Items::InventoryContains<QuestItem>(Gate::kKeyLeft));
    EXPECT_FALSE(Items::InventoryContains<QuestItem>(Gate::kKeyRight));
    EXPECT_FALSE(gate->padlock.Get()->ActiveSelf());
    EXPECT_TRUE(SaveData::QuestComplete(Gate::kQuest));
}

// The limit is a full point of XP, not merely more than zero: 0.5 still blocks and 1.0 lets the
// duck through. A hole switches off its own collider, while a step deactivates a separate object.
TEST_F(WaysTest, HolesAndStepsHoldTheDuckUntilItHasOneXPOfTheSkill) {
    Duck({0, 0});
    for (float xp : {0.0f, 0.5f, 1.0f, 3.0f}) {
        SCOPED_TRACE(xp);
        auto& stats = SaveData::currentSaveProfile.stats;
        stats.flyingXP = stats.jumpingXP = xp;
        eng::Object* hole = Wall({3, 0}, {0.9f, 0.4f});
        hole->AddBehaviour<Hole>();
        eng::Object* stepObject = world.Create("Step");
        stepObject->SetActive(false);
        auto* step = stepObject->AddBehaviour<Step>();
        step->stepCollider = eng::ObjectRef(Wall({-3, 0}, {0.9f, 0.4f}));
        stepObject->SetActive(true);
        world.Step(1);
        EXPECT_EQ(hole->Get<eng::BoxCollider2D>()->Enabled(), xp < 1);
        EXPECT_EQ(step->stepCollider.Get()->ActiveSelf(), xp < 1);
        eng::Destroy(hole);
        eng::Destroy(step->stepCollider.Get());
        eng::Destroy(stepObject);
        world.Step(1);
    }
}

TEST_F(WaysTest, ALeftLedgeIsJumpedDownOnceAndBlocksTheWayBackUntilTheDuckGoesPastItsRightEdge) {
    Duck({0, 0});
    eng::Object* o = world.Create("Ledge");
    o->SetActive(false);
    auto* ledge = o->AddBehaviour<JumpableCliffEdge>();
    // The ledge has no collider set by hand; it takes this child as its blocker when it goes live,
    // which the assertion below confirms before the rest relies on it.
    eng::Object* blocker = world.Create("Blocker", o);
    blocker->SetActive(false);
    ledge->direction = JumpableCliffEdge::Direction::left;
    ledge->jumpLocations = {{0, 0}};
    ledge->leftEdge = -1;
    ledge->rightEdge = 2;
    o->SetActive(true);
    world.Step(1);
    ASSERT_EQ(ledge->collider, blocker);

    duck->animationInstructions = {"runRight"};
    // Update is called directly instead of stepping the world, so the duck does not start on the
    // queued move and the list shows just what the ledge did to it.
    ledge->Update();
    EXPECT_FALSE(ledge->jumped) << "running the other way is an ordinary run";
    // Both queued runs are replaced by a single jump, so no leftover run follows the landing.
    duck->animationInstructions = {"runLeft", "runLeft"};
    ledge->Update();
    EXPECT_TRUE(ledge->jumped);
    EXPECT_EQ(duck->animationInstructions, std::vector<std::string>{"jumpDownLeft"});
    EXPECT_TRUE(blocker->ActiveSelf());

    // Ends whatever the duck has under way, so it stays where the test puts it: x -2 is beyond the
    // left edge at -1, and x 3 is beyond the right edge at 2.
    duck->StopAllRoutines();
    duck->animationInstructions.clear();
    duck->GetObject().SetPosition({-2, 0, 0});
    ledge->Update();
    EXPECT_TRUE(blocker->ActiveSelf()) << "down below, the way back up is shut";
    duck->GetObject().SetPosition({3, 0, 0});
    ledge->Update();
    EXPECT_FALSE(ledge->jumped) << "past the right edge the ledge is ready again";
    EXPECT_FALSE(blocker->ActiveSelf());
}

}  // namespace
}  // namespace overworld_test

namespace overworld_test {
namespace {

// The route picks the spot: pos[0] at y 61 for the left way, pos[1] at y 62.5 for the right. Too
// early a story, or a tournament already won, makes the blocker remove its own object.
TEST_F(WaysTest, TheBlockingStoryDuckStandsOnTheRoutesSideOnlyBetweenObjectiveThreeAndTheTournament) {
    struct Case {
        int objective;
        bool left, tournamentWon, present;
        eng::Vec3 at;
    } cases[] = {{2, true, false, false, {}},
                 {3, true, false, true, {0, 61, 0}},
                 {3, false, false, true, {0, 62.5f, 0}},
                 {8, false, true, false, {}}};
    Duck({0, 0});
    for (const Case& c : cases) {
        auto& p = SaveData::currentSaveProfile;
        p.currentObjectiveID = c.objective;
        p.wentLeft = c.left;
        p.tournamentData.eggIsland[2] = c.tournamentWon;
        eng::Object* o = world.Create("Hopscotch Hal");
        o->AddBehaviour<JumpingBlockerVavo>()->pos = {{0, 61, 0}, {0, 62.5f, 0}};
        // Reads as null once the object is gone, so the result can be checked after the step
        // without touching a destroyed object.
        const eng::ObjectRef ref(o);
        world.Step(2);
        EXPECT_EQ(ref.Get() != nullptr, c.present) << c.objective;
        if (eng::Object* still = ref.Get()) {
            EXPECT_EQ(still->Position(), c.at);
            eng::Destroy(still);
            world.Step(1);
        }
    }
}

// Flight starts at level 30 with flyLevel 1 and goes up at 50 and 75; 74 still gives 2. The value
// is fixed per object, so each case creates a new one after setting the XP.
TEST_F(WaysTest, TheFlightLevelIsTakenOnceAtTheFirstFrameAtLevelThirty) {
    struct Case {
        float level;
        bool enabled;
        int flyLevel;
    } cases[] = {{29, false, 0}, {30, true, 1}, {50, true, 2}, {74, true, 2}, {75, true, 3}};
    Duck({0, 0});
    for (const Case& c : cases) {
        SaveData::currentSaveProfile.stats.flyingXP = VavoStats::GetXP(c.level);
        auto* flying = world.Create("Flight Zones")->AddBehaviour<OverworldMapFlying>();
        world.Step(1);
        EXPECT_EQ(flying->enableFlight, c.enabled) << c.level;
        EXPECT_EQ(flying->flyLevel, c.flyLevel) << c.level;
        if (c.enabled) {
            // Level 90 lies past the 75 mark, so a flyLevel of 1 or 2 would rise here if the level
            // were read again.
            SaveData::currentSaveProfile.stats.flyingXP = VavoStats::GetXP(90);
            world.Step(1);
            EXPECT_EQ(flying->flyLevel, c.flyLevel) << "a later level does not change it";
        }
        eng::Destroy(&flying->GetObject());
        world.Step(1);
    }
}

}  // namespace
}  // namespace overworld_test
