// The overworld NPC: its speak decision, voice, dialogue lookup, the neighbour test and the
// hand-over into the race and battle statics when it opens the big box.
#include <gtest/gtest.h>

#include <optional>

#include "../engine/TempFolder.h"
#include "../overworld/OverworldFixture.h"
#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "engine/assets/AssetPaths.h"
#include "engine/data/AssetStore.h"
#include "overworld/Overworld.h"
#include "story/BigDialogue.h"
#include "story/OverworldNPCs.h"
#include "story/SmallDialogue.h"

namespace {

// T decides the dialogue's kind, which the speak decision depends on. Pass {} for a dialogue
// without pages; the bubble text is filled in either way.
template <typename T>
std::shared_ptr<T> Make(int id, Pages messages = {"one"}) {
    auto d = std::make_shared<T>();
    d->id = id;
    d->messages = std::move(messages);
    d->smallMessage = "small";
    return d;
}

class NPCTest : public overworld_test::OverworldTest {
  protected:
    NPCTest() { NPC::dialoguesLoaded = true; }  // the tests' own lines only

    // The dialogue goes into the shared list before the NPC exists, so the NPC can find it by id.
    // The first entry with an id wins, so a second Place with the same id in one test still speaks
    // the first dialogue. Unlike the map tests' helper, this one does not step the world.
    NPC* Place(int id, eng::Vec2 at, std::shared_ptr<Dialogue> d) {
        NPC::dialogues.push_back(d);
        OverworldNPCs::Placement p;
        p.id = id;
        p.name = "Sprinter Sal";
        p.overrideName = true;
        p.position = eng::Vec3(at, 0);
        // Distinct look, area and arena values, so that the hand-over test can recognise them in
        // the race and battle statics.
        p.look.hairID = 3;
        p.look.bodyColourID = 7;
        p.raceArea = Race::AreaType::forest;
        p.battleArena = Battle::ArenaType::cave;
        NPC::Prize coins(40);
        p.prizes = {coins};
        return OverworldNPCs::Create(world.GetEngine(), p, nullptr);
    }
    // The key is down for one frame, and four more let the talk begin. The duck must already have
    // the NPC as its nearbyNPC, which is why tests step the world first.
    void Talk() {
        Press(eng::Key::Space);
        world.Step(1);
        Release(eng::Key::Space);
        world.Step(4);
    }
};

TEST(NPCRules, SpeakDecision) {
    // The profile is static and shared by all tests, so it is reset here and again at the end.
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    auto& p = SaveData::currentSaveProfile;
    auto race = Make<RaceDialogue>(12);
    EXPECT_FALSE(NPC::SpeaksSmall(*race, 12));
    p.npcProgress[12] = 1;
    EXPECT_FALSE(NPC::SpeaksSmall(*race, 12)) << "a challenger faced once opens the box again";
    p.npcProgress[12] = 2;
    EXPECT_TRUE(NPC::SpeaksSmall(*race, 12)) << "a beaten challenger only says its bubble";
    auto vozez = Make<VozezDialogue>(147);
    p.npcProgress[147] = 2;
    EXPECT_TRUE(NPC::SpeaksSmall(*vozez, 147)) << "the guide is a competitor too";
    auto quest = Make<QuestDialogue>(10);
    // The quest is found by questID 3, not by the NPC's id 10, and a finished status is what turns
    // the box into a bubble.
    quest->questID = 3;
    EXPECT_FALSE(NPC::SpeaksSmall(*quest, 10));
    p.questData.quests[3].status = SaveData::QuestStatus::finished;
    EXPECT_TRUE(NPC::SpeaksSmall(*quest, 10));
    // NPC 173 has pages and no quest or contest; the stepsPushed flag alone switches it to the
    // bubble.
    auto steps = Make<Dialogue>(173);
    EXPECT_FALSE(NPC::SpeaksSmall(*steps, 173));
    p.stepsPushed = true;
    EXPECT_TRUE(NPC::SpeaksSmall(*steps, 173));
    EXPECT_TRUE(NPC::SpeaksSmall(*Make<Dialogue>(4, {}), 4)) << "no pages, only the bubble";
    SaveData::currentSaveProfile = SaveData::SaveProfile();
}

// Sixteen voices, picked by id modulo 16 and counted from 1: 143 = 8 x 16 + 15 gives voice 16, and
// 16 wraps round to voice 1.
TEST(NPCRules, VoiceIndex) {
    EXPECT_EQ(NPC::VoiceName(16), "NPC 1");
    EXPECT_EQ(NPC::VoiceName(15), "NPC 16");
    EXPECT_EQ(NPC::VoiceName(0), "NPC 1");
    EXPECT_EQ(NPC::VoiceName(143), "NPC 16");
}

TEST(NPCRules, DialogueLookupLoadsOnceAndTheFirstOfTwoEqualIdsWins) {
    testing_support::TempFolder folder;
    // Files a and b share id 12. Their kinds and messages differ, so the lookup shows which of the
    // two it returned.
    folder.Write("Dialogue/a.json", R"({"kind": "RaceDialogue", "id": 12, "messages": ["first"]})");
    folder.Write("Dialogue/b.json", R"({"kind": "Dialogue", "id": 12, "messages": ["second"]})");
    folder.Write("Dialogue/c.json", R"({"kind": "QuestDialogue", "id": 10, "questID": 0})");
    eng::ResetAssets(folder.Path());
    // The list and the flag are reset together: with the flag still set, the lookup would not read
    // the temporary folder at all.
    NPC::dialogues.clear();
    NPC::dialoguesLoaded = false;
    auto d = NPC::GetDialogue(12);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Is<RaceDialogue>());
    EXPECT_EQ(d->messages, Pages{"first"});
    EXPECT_TRUE(NPC::GetDialogue(10)->Is<QuestDialogue>());
    EXPECT_EQ(NPC::GetDialogue(99), nullptr);
    // Three files make three entries, the duplicate id included. A second read after the failed
    // lookup of 99 would have added to them.
    EXPECT_EQ(NPC::dialogues.size(), 3u) << "a missing id does not read the folder again";
    NPC::dialogues.clear();
    // Clearing the flag and restoring the asset root keep the temporary dialogues out of later
    // tests.
    NPC::dialoguesLoaded = false;
    eng::ResetAssets(eng::AssetRoot());
}

TEST_F(NPCTest, TalkingOpensTheBoxAndHandsTheNPCOverByValue) {
    Fill("Path", {-3, -2}, {3, 2});
    Duck({0, 0});
    NPC* npc = Place(12, {1, 0}, Make<RaceDialogue>(12, {"Race me!", "Ready?"}));
    // The NPC needs some frames to notice the duck and show its icon; Talk would find no one
    // before that.
    world.Step(40);
    EXPECT_EQ(duck->nearbyNPC, npc);
    EXPECT_EQ(npc->icon.state, "click");
    Talk();
    world.Step(3);
    EXPECT_TRUE(BigDialogue::showing);
    EXPECT_EQ(BigDialogue::currentNPC, npc);
    EXPECT_EQ(OverworldVavo::currentTalkingTarget, 12);
    // Race and battle statics are both filled although this is a race dialogue, so a reader of
    // Battle's statics also finds this NPC.
    EXPECT_EQ(Race::mainNPCID, 12);
    EXPECT_EQ(Battle::enemyNPCID, 12);
    EXPECT_EQ(Race::areaType, Race::AreaType::forest);
    EXPECT_EQ(Battle::arenaType, Battle::ArenaType::cave);
    EXPECT_EQ(Battle::enemyName, "Sprinter Sal");
    EXPECT_EQ(Race::mainNPCAppearance.hairID, 3);
    ASSERT_EQ(Overworld::currentPrizes.size(), 1u);
    // The duck stands at x = 0 and the NPC at x = 1, so the NPC turns west to face it.
    EXPECT_EQ(npc->vavoGraphics->direction, VavoGraphics::Direction::west);

    // Later changes to the NPC reach neither the statics nor the handed prize list.
    npc->vavoGraphics->appearance.hairID = 9;
    // The copy is checked in both directions: the NPC's list is emptied and the handed list grows,
    // and neither change shows up on the other side.
    npc->prizes.clear();
    Overworld::currentPrizes.push_back(NPC::Prize(5));
    EXPECT_EQ(Race::mainNPCAppearance.hairID, 3);
    EXPECT_TRUE(npc->prizes.empty());
    EXPECT_TRUE(Logged("Trying to speak big"));
}

TEST_F(NPCTest, ABeatenChallengerSaysItsBubbleAndNoHandOver) {
    Fill("Path", {-3, -2}, {3, 2});
    Duck({0, 0});
    // Progress 2 marks the challenger as beaten and has to be set before the talk, when the choice
    // between box and bubble is made.
    SaveData::currentSaveProfile.npcProgress[12] = 2;
    NPC* npc = Place(12, {0, 0.5f}, Make<RaceDialogue>(12));
    world.Step(40);
    Talk();
    EXPECT_TRUE(SmallDialogue::showing);
    EXPECT_FALSE(BigDialogue::showing);
    // -1 is the value before any hand-over, so the bubble left the race statics alone.
    EXPECT_EQ(Race::mainNPCID, -1);
    EXPECT_EQ(npc->vavoGraphics->direction, VavoGraphics::Direction::south);
    // Walking away hides the bubble and readies the NPC again.
    duck->TeleportToPosition({-3, 0}, false);
    world.Step(3);
    EXPECT_FALSE(SmallDialogue::showing);
    EXPECT_EQ(duck->nearbyNPC, nullptr);
}

TEST_F(NPCTest, NoDialogueOnlyLogs) {
    Fill("Path", {-3, -2}, {3, 2});
    Duck({0, 0});
    NPC::dialogues.push_back(Make<Dialogue>(1));
    OverworldNPCs::Placement p;
    // Built by hand because Place would add a matching dialogue. The list holds one for id 1, so
    // the lookup for 298 fails on the id and not on an empty list.
    p.id = 298;
    p.position = {0, -0.5f, 0};
    NPC* npc = OverworldNPCs::Create(world.GetEngine(), p, nullptr);
    world.Step(40);
    EXPECT_EQ(npc->type, NPC::Type::normal);
    Talk();
    EXPECT_TRUE(Logged("ERROR - no dialogue found for NPC 298"));
    EXPECT_FALSE(BigDialogue::showing);
}

// A character holds its own grid point: the duck bumps stepping into it, a walk to it ends beside
// it (close enough to talk), and a walk past goes round it; the two ducks never share a point.
TEST_F(NPCTest, ACharacterBlocksItsOwnPoint) {
    struct Approach {
        const char* name;
        eng::Vec2 duckAt, npcAt;
        std::optional<eng::Key> step;  // a direction press, or else a walk to `target`
        eng::Vec2 target;
        std::optional<eng::Vec2> endsAt;  // none: anywhere beside the character
    };
    const Approach table[] = {
        {"a step into it bumps", {0, 0}, {1, 0}, eng::Key::D, {}, eng::Vec2{0, 0}},
        {"a step down into it bumps", {0, 0}, {0, -0.5f}, eng::Key::S, {}, eng::Vec2{0, 0}},
        {"a walk to it stops beside it", {-3, 0}, {1, 0}, std::nullopt, {1, 0}, std::nullopt},
        {"a walk past goes round it", {-2, 0}, {0, 0}, std::nullopt, {2, 0}, eng::Vec2{2, 0}},
    };
    // The ground is laid once for the whole table; each row brings its own duck and NPC and
    // removes them at its end.
    Fill("Path", {-5, -3}, {5, 3});
    for (const Approach& row : table) {
        SCOPED_TRACE(row.name);
        Duck(row.duckAt);
        NPC* npc = Place(20, row.npcAt, Make<Dialogue>(20, {"Hello!"}));
        // Brings physics up to date with the newly placed duck and NPC before the first step
        // relies on their positions.
        physics->SyncTransforms();
        world.Step(2);
        bool stacked = false;
        // Samples the distance on each frame and returns false, so it can serve as a StepUntil
        // condition that does not end the wait. The comparison must stay strict: in the step-down
        // row the duck rests exactly 0.5 from the NPC, which is not stacked.
        const auto watch = [&] {
            stacked |= (At() - row.npcAt).Length() < 0.5f;
            return false;
        };
        if (row.step) {
            Press(*row.step);
            world.StepUntil(watch, 40);
            Release(*row.step);
        } else {
            duck->animationInstructions = duck->GetInstructionsToPoint(eng::Vec3(row.target, 0));
            ASSERT_FALSE(duck->animationInstructions.empty());
        }
        // The || calls watch first, so the last frame of a walk is sampled too.
        world.StepUntil([&] { return watch() || duck->animationInstructions.empty(); }, 900);
        world.Step(10);
        EXPECT_FALSE(stacked) << "the duck never stood on the character";
        if (row.endsAt)
            EXPECT_EQ(At(), *row.endsAt);
        else
            EXPECT_EQ(duck->nearbyNPC, npc) << "it stopped close enough to talk";
        // Both figures go before the next row, and the step lets the removal take effect; a
        // leftover NPC would block the next row's path.
        eng::Destroy(&npc->GetObject());
        eng::Destroy(&duck->GetObject());
        world.Step(1);
    }
}

// Beside a character, a click anywhere on its figure is a talk: the duck neither walks nor bumps.
TEST_F(NPCTest, AClickOnANearbyCharacterIsATalkNotABump) {
    Fill("Path", {-3, -2}, {3, 2});
    Duck({0, 0});
    Place(20, {1, 0}, Make<Dialogue>(20, {}));  // a bubble only, so each click is heard
    world.Step(40);
    int clicks = 0;
    // One point near the feet and one higher up on the body, 0.6 above the NPC's grid point.
    for (eng::Vec2 at : {eng::Vec2{1.1f, 0.05f}, eng::Vec2{0.9f, 0.6f}}) {
        SCOPED_TRACE(at.y);
        Click(at);
        world.Step(20);
        // Logged counts over the whole test, so the expected number rises with each click: 1, then
        // 2.
        EXPECT_EQ(Logged("Detected NPC click"), ++clicks);
        EXPECT_EQ(At(), eng::Vec2(0, 0));
        EXPECT_EQ(Logged("STOP B"), 0) << "no bump into the character";
        EXPECT_TRUE(duck->animationInstructions.empty());
    }
}

TEST_F(NPCTest, AnAutoSpeakNPCStopsAWalkingDuckOnce) {
    Fill("Path", {-5, -2}, {5, 2});
    Duck({-3, 0});
    // The NPC stands half a unit above the duck's line, so it does not block the path; a stop
    // comes from its autoSpeak.
    NPC* npc = Place(16, {0, 0.5f}, Make<Dialogue>(16, {"Which way?"}));
    npc->autoSpeak = true;
    world.Step(2);
    duck->animationInstructions = duck->GetInstructionsToPoint({3, 0, 0});
    // The NPC clears autoSpeak itself when it fires, which makes the flag the signal to wait for.
    ASSERT_TRUE(world.StepUntil([&] { return !npc->autoSpeak; }, 600));
    world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
    // The walk was meant to end at x = 3, so stopping at 1 or less, close to the NPC at x = 0,
    // shows that the rest of the path was dropped.
    EXPECT_LE(At().x, 1) << "the duck's path was cut at the NPC";
    EXPECT_FALSE(npc->autoSpeak) << "it fires once";
}

}  // namespace
