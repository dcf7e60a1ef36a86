/*
 * Plays a live Race on a flat course and checks how energy, rushing, finishing, quitting and the
 * guide's lessons behave. The first tests call static rules of Race with fixed inputs. The others
 * start a race through Running(), then push input, move racers or append finishers, step the world
 * and read the result. Much of what they read is static state of Race, Countdown, SaveData,
 * Tournament and Transition, so order matters: profile and course go in before the Race is
 * switched on, and values a test wants to force go in afterwards, because switching on sets the
 * starting energy.
 */
#include <cmath>

#include "RaceFixture.h"
#include "engine/core/Scene.h"
#include "story/BigDialogue.h"

namespace {
using namespace race_test;

class RaceRunTest : public RaceTest {
  protected:
    void SetUp() override {
        // Finishing and quitting change scenes by name, so each name used here needs an entry. A
        // missing one gets an empty builder, and the Find check leaves a scene that is already
        // registered as it is.
        for (const char* name : {"Race Results", "Battle", "Arena", "Tournament"})
            if (!eng::SceneRegistry::Get().Find(name))
                eng::SceneRegistry::Get().Add(name, -1, [](eng::Engine&) {});
    }

    // A running race on a long flat course with `rivals` rivals, the countdown over.
    Race* Running(int rivals = 1, int endurance = 0, int course = 12) {
        // The extra 0.01 puts the XP just over the level's threshold, so rounding cannot read it
        // back as one level lower. Endurance 0 is simply zero XP.
        SaveData::currentSaveProfile.stats.SetXP(
            Skills::Skill::endurance,
            endurance ? VavoStats::GetXP(static_cast<float>(endurance)) + 0.01f : 0);
        RaceData data;
        data.id = course;
        data.pieces = {Ground(400)};
        data.npcs.resize(static_cast<size_t>(rivals));
        Race::raceToLoad = std::make_shared<RaceData>(data);
        eng::CreateScreen(world.GetEngine(), eng::Color::White());
        RaceVavo* player = BuildRacer(world.GetEngine(), true);
        eng::Object* o = world.Create("Race");
        // Setup runs when the object is switched on, so it stays off until the player and the
        // rival prefab are assigned.
        o->SetActive(false);
        race = o->AddBehaviour<Race>();
        race->player = player;
        race->npcPrefab.SetName("Race NPC");
        o->SetActive(true);
        // The hold is lifted by hand and time set to full speed. The half second that follows is
        // already race time and drains energy, so tests read Race::energy after this call instead
        // of assuming its starting value.
        Countdown::waitToStartRace = false;
        world.SetTimeScale(1);
        world.StepSeconds(0.5f);
        return race;
    }
    // The press is handled in this step, but the release is only queued and arrives with the
    // caller's next step. Step once between two taps so that the second is a new press.
    void Tap() {
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step();
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    }
    // Takes pixels, not screen fractions. The move is queued before the press so that the press is
    // judged at the new position.
    void Click(eng::Vec2 pixels) {
        input->Push(eng::InputEvent::MouseMove(pixels));
        input->Push(eng::InputEvent::MouseDown(0));
        world.Step();
        input->Push(eng::InputEvent::MouseUp(0));
    }
    Race* race = nullptr;
};

// The third argument is a percentage held to 0 to 100: 50 gives the midpoint 2, 250 counts as 100
// and gives 3, and -5 counts as 0 and gives the first value.
TEST(RaceRulesTest, Lerp100HoldsItsFraction) {
    EXPECT_FLOAT_EQ(Race::Lerp100(1, 3, 0), 1);
    EXPECT_FLOAT_EQ(Race::Lerp100(1, 3, 50), 2);
    EXPECT_FLOAT_EQ(Race::Lerp100(1, 3, 250), 3);
    EXPECT_FLOAT_EQ(Race::Lerp100(1, 0.25f, -5), 1);
}

TEST(RaceRulesTest, FinishRuleTable) {
    // The finisher count includes the player and the rival count does not, so a race with one
    // rival ends at two finishers. The champion flag lowers a tournament's five to two.
    struct Case {
        int finishers, rivals;
        bool tournament, champion, holds;
    };
    const Case cases[] = {
        {2, 2, false, false, false},
        {3, 2, false, false, true},  // two rivals: the third over the line ends
                                     // it
        {1, 1, false, false, false},
        {2, 1, false, false, true},
        {4, 4, true, false, false},
        {5, 4, true, false, true},  // a tournament ends with all five
        {1, 4, true, true, false},
        {2, 4, true, true, true},     // the champion's race with two
        {2, 4, false, false, false},  // the arena's one rival on a course of four
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finishers << " of " << c.rivals);
        EXPECT_EQ(Race::FinishRuleHolds(c.finishers, c.rivals, c.tournament, c.champion), c.holds);
    }
}

// Winning matters only when the first flag, the boss race, is set: won leads to Battle, lost to
// Overworld. Without it the third flag alone decides between Overworld and Race Results.
TEST(RaceRulesTest, FinishSceneTable) {
    EXPECT_EQ(Race::FinishScene(true, true, false), "Battle");
    EXPECT_EQ(Race::FinishScene(true, false, false), "Overworld");
    EXPECT_EQ(Race::FinishScene(false, true, true), "Overworld");
    EXPECT_EQ(Race::FinishScene(false, false, true), "Overworld");
    EXPECT_EQ(Race::FinishScene(false, true, false), "Race Results");
    EXPECT_EQ(Race::FinishScene(false, false, false), "Race Results");
}

TEST_F(RaceRunTest, EnergyDrainsByEnduranceAndRunsOutIntoSleep) {
    Running();
    const float start = Race::energy;
    world.StepSeconds(3);
    EXPECT_NEAR(start - Race::energy, 3.0f / 30, 0.01f) << "one energy lasts 30 s at endurance 0";
    EXPECT_FLOAT_EQ(Race::boost, Race::energy);
    EXPECT_FALSE(Race::boosting);
    // With the half second in Running() and the three seconds above this makes 31 s, just past the
    // 30 s that one energy lasts.
    world.StepSeconds(27.5f);
    EXPECT_TRUE(race->asleep);
    EXPECT_TRUE(Race::sleeping);
    EXPECT_TRUE(race->player->asleep);
    world.StepSeconds(1.5f);
    // The sleep notice may not exist in a race built by hand, so null passes here. The stopped
    // time below is checked either way.
    EXPECT_TRUE(race->player->sleepMessage.Get() == nullptr || race->player->sleepMessage->ActiveSelf());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "the sleep notice stops the time";
}

TEST_F(RaceRunTest, HighEnduranceDrainsAQuarter) {
    Running(1, 100);
    const float start = Race::energy;
    world.StepSeconds(12);
    // At endurance 0 the same 12 s would cost 12 / 30 = 0.4; here they cost 0.1.
    EXPECT_NEAR(start - Race::energy, 12.0f / 120, 0.01f);
}

TEST_F(RaceRunTest, ATapCostsEnergyAndRushesForAboutASecond) {
    Running();
    const float before = Race::energy;
    Tap();
    world.Step();
    // The tolerance covers the ordinary drain over the two steps, far below the 0.2 that the tap
    // takes.
    EXPECT_NEAR(before - Race::energy, 0.2f, 0.01f);
    EXPECT_TRUE(Race::boosting);
    // A rush counts as 50 extra levels, so a player with speed 0 reads 50.
    EXPECT_NEAR(race->player->L(Skills::Skill::speed), 50, 0.01f);
    world.StepSeconds(0.8f);
    EXPECT_TRUE(Race::boosting);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Race::boosting) << "the rush bar has decayed back to the energy";
    // One tap's rush was over after 1.3 s above. Still boosting 1.4 s after the second tap
    // therefore shows that the second added to the first instead of restarting it.
    Tap();
    world.Step();
    Tap();
    world.StepSeconds(1.4f);
    EXPECT_TRUE(Race::boosting) << "taps in a row stack";
}

TEST_F(RaceRunTest, AClickOnTheButtonsIsNoRushButSpaceIsEverywhere) {
    Running();
    // The corners are fractions of the screen. On 1920 by 1080 the first click falls at about 0.99
    // and 0.98, inside the area, and the second at 0.5 and 0.5, outside it.
    race->bannedClickAreas = {{{0.8f, 0.8f}, {1, 1}}};
    float before = Race::energy;
    Click({1900, 1060});
    EXPECT_NEAR(Race::energy, before, 0.01f);
    Click({960, 540});
    EXPECT_NEAR(before - Race::energy, 0.2f, 0.01f);
    // The pointer goes back into the banned area, so the tap below shows that the key ignores
    // where the mouse is.
    input->Push(eng::InputEvent::MouseMove({1900, 1060}));
    before = Race::energy;
    Tap();
    EXPECT_NEAR(before - Race::energy, 0.2f, 0.01f);
}

TEST_F(RaceRunTest, EndTimerRunsTenSecondsAfterTheFirstFinisher) {
    eng::Object* ending = world.Create("Ending");
    ending->SetActive(false);
    // Two rivals need three finishers for the count rule, and the course is too long for the real
    // racers to finish in this time. One entry in the list therefore leaves the timer as the only
    // way to end the race.
    Running(2);
    race->raceEndingObject = ending;
    Race::finishers.push_back({-1, false, "Rival", {}, 1});
    // 7.5 of the ten seconds leave 2.5, inside the final three.
    world.StepSeconds(7.5f);
    EXPECT_TRUE(ending->ActiveSelf()) << "the last three seconds are counted down";
    EXPECT_FALSE(race->finished);
    // Stop at the finish: the scene change that follows unloads the race.
    ASSERT_TRUE(world.StepUntil([&] { return race->finished; }, 3 * 60));
    EXPECT_EQ(race->nextScene, "Race Results");
    EXPECT_TRUE(Countdown::waitToStartRace);
}

TEST_F(RaceRunTest, AnAsleepPlayerCannotLoseByTheTimer) {
    Running(2);
    Race::finishers.push_back({-1, false, "Rival", {}, 1});
    race->asleep = true;
    race->player->asleep = true;
    // Twelve seconds outlast the ten of the end timer. The direct Finish() call then shows that
    // the refusal sits in Finish() itself and not just in the timer.
    world.StepSeconds(12);
    EXPECT_FALSE(race->finished);
    race->Finish();
    EXPECT_FALSE(race->finished);
    EXPECT_TRUE(world.Logged("Asleep"));
}

TEST_F(RaceRunTest, BossRaceLostGoesHomeWithProgressOne) {
    Running();
    // Set after Running(), because race setup uses this id to choose the course.
    Race::mainNPCID = 64;
    OverworldVavo::halfwayThroughBossFight = true;
    // The list is in finishing order, so the boss ahead of the player means a loss. Two entries
    // also satisfy the count rule for one rival, which is why a single step ends the race.
    Race::finishers.push_back({64, false, "Boss", {}, 1});
    Race::finishers.push_back({-1, true, "Player", {}, 0});
    world.Step();
    EXPECT_EQ(race->nextScene, "Overworld");
    EXPECT_FALSE(OverworldVavo::halfwayThroughBossFight);
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[64], 1);
}

TEST_F(RaceRunTest, BossRaceWonGoesStraightToTheBattle) {
    Running();
    OverworldVavo::halfwayThroughBossFight = true;
    Race::finishers.push_back({-1, true, "Player", {}, 0});
    Race::finishers.push_back({64, false, "Boss", {}, 1});
    world.Step();
    EXPECT_EQ(race->nextScene, "Battle");
    // A loss clears this flag, but a win must keep it, since the boss fight goes on in the Battle
    // scene.
    EXPECT_TRUE(OverworldVavo::halfwayThroughBossFight);
}

TEST_F(RaceRunTest, QuitMarksTheNpcOrResetsTheTournament) {
    Running();
    Race::mainNPCID = 25;
    OverworldVavo::halfwayThroughBossFight = true;
    race->Quit();
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[25], 1);
    EXPECT_FALSE(OverworldVavo::halfwayThroughBossFight);
    EXPECT_EQ(Transition::targetScene, "Overworld");

    // The first Quit() left a scene change under way. Clearing the flag lets the second one set
    // its own target.
    Transition::isTransitioning = false;
    // Back to 0, so that the check at the end shows a tournament quit leaves the NPC's progress
    // alone.
    SaveData::currentSaveProfile.npcProgress[25] = 0;
    Tournament::inTournament = true;
    Tournament::currentRound = 2;
    Tournament::currentPoints = {3, 4, 5, 6, 7};
    race->Quit();
    EXPECT_FALSE(Tournament::inTournament);
    EXPECT_EQ(Tournament::currentRound, 0);
    EXPECT_EQ(Tournament::currentPoints, (std::array<int, 5>{}));
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[25], 0);
    EXPECT_EQ(Transition::targetScene, "Tournament");
}

TEST_F(RaceRunTest, LassoTripsTheLeadingRivalEvenBehindThePlayer) {
    Running(3);
    // All three stand behind the player, who has run forward from the origin. The leader is
    // deliberately at index 1, so picking the first entry, or looking only ahead of the player,
    // would fail.
    race->npcObjects[1]->SetPosition({-2, 0.1f, 0});
    race->npcObjects[0]->SetPosition({-5, 0.1f, 0});
    race->npcObjects[2]->SetPosition({-7, 0.1f, 0});
    race->Lasso();
    EXPECT_EQ(race->npcObjects[1]->Get<RaceVavo>()->state, RaceVavo::State::falling);
    EXPECT_NE(race->npcObjects[0]->Get<RaceVavo>()->state, RaceVavo::State::falling);
    // Freezing also overrides the fall that the lasso has just started.
    race->FrostBite();
    for (const auto& rival : race->npcObjects)
        EXPECT_EQ(rival->Get<RaceVavo>()->state, RaceVavo::State::frozen);
}

TEST_F(RaceRunTest, EnergyBarsFillToOneAndAHalfAndTurnRedWhenLow) {
    auto* e1 = world.Create("E1")->AddBehaviour<eng::Image>();
    auto* e2 = world.Create("E2")->AddBehaviour<eng::Image>();
    Running();
    race->energyBar = e1;
    race->energyBar2 = e2;
    // Each bar holds 1.5 energy: 2.25 fills the first and leaves 0.75 / 1.5 = 0.5 for the second.
    // Further down, 0.075 / 1.5 gives 0.05.
    Race::energy = 2.25f;
    race->UpdateEnergyBars();
    EXPECT_FLOAT_EQ(e1->fillAmount, 1);
    EXPECT_FLOAT_EQ(e2->fillAmount, 0.5f);
    Race::energy = 0.075f;
    race->UpdateEnergyBars();
    EXPECT_NEAR(e1->fillAmount, 0.05f, 1e-5f);
    EXPECT_GT(e1->color.r, e1->color.g) << "nearly empty is red";
}

// The prompt is lit while a tap pays and dim while a rush runs or the energy is nearly spent, so it
// never reads as "tap as fast as you can".
TEST_F(RaceRunTest, TheRushPromptDimsWhileARushRunsAndWhenTheEnergyIsLow) {
    eng::Object* canvas = world.Create("Prompt Canvas");
    auto* prompt = canvas->AddBehaviour<eng::Text>();
    Running();
    race->tapToRush = prompt;
    world.StepSeconds(0.5f);
    EXPECT_GT(prompt->color.a, 0.95f) << "no rush running, energy to spare";
    Tap();
    world.StepSeconds(0.5f);
    ASSERT_TRUE(Race::boosting);
    EXPECT_LT(prompt->color.a, 0.3f) << "dim while the rush runs";
    world.StepSeconds(1.5f);
    ASSERT_FALSE(Race::boosting);
    EXPECT_GT(prompt->color.a, 0.95f) << "lit again once it has run down";
    // Boost is set along with energy because a boost above the energy is what counts as a rush.
    // This way only the low energy can dim the prompt.
    Race::energy = Race::boost = Race::kRushPromptEnergy - 0.05f;
    world.StepSeconds(0.5f);
    EXPECT_LT(prompt->color.a, 0.3f) << "a rush now would only bring sleep nearer";
}

TEST_F(RaceRunTest, ThePinStaysOverThePlayersDuckUntilItCrossesTheLine) {
    Running();
    auto* pin = world.Create("Player Marker")->AddBehaviour<eng::SpriteRenderer>();
    auto* marker = pin->GetObject().AddBehaviour<RacePlayerMarker>();
    marker->player = &race->player->GetObject();
    world.StepSeconds(1);
    const eng::Vec3 duck = race->player->GetObject().Position();
    const eng::Vec3 at = pin->GetObject().Position();
    EXPECT_NEAR(at.x, duck.x, 1e-4f);
    EXPECT_NEAR(at.y - duck.y, marker->height, 0.2f);
    EXPECT_TRUE(pin->Enabled());
    race->player->finished = true;
    world.Step(2);
    EXPECT_FALSE(pin->Enabled()) << "over the line the pin goes";
}

// The guide's race teaches in three lessons of the big box: taps wait for the first, the low-rush
// lesson hands over an energy drink (then the duck runs on it), and the last comes past x 55.
TEST_F(RaceRunTest, TheGuidesRaceTeachesItsLessonsInTheBigBox) {
    // Running() passes 143 only as the course id.
    Running(1, 0, 143);
    ASSERT_TRUE(race->tutorial);
    ASSERT_TRUE(race->lessons.loaded());
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_NE(box, nullptr) << "the race builds the guide's box";
    // Reads each page to its end, then presses on.
    auto closeBox = [&] {
        // Done means both hidden and out of pages. The limit of 1200 frames turns a stuck box into
        // a failed check instead of an endless loop.
        for (int frame = 0; frame < 1200 && (BigDialogue::showing || !box->model.dialogueQueue.empty());
             ++frame) {
            if (!box->animatingMessage && !box->model.dialogueQueue.empty()) box->TopButton();
            world.Step();
        }
        // A failed ASSERT returns from this lambda only; the test itself carries on after the
        // call.
        ASSERT_FALSE(BigDialogue::showing)
            << box->model.dialogueQueue.size() << " pages, revealing " << box->animatingMessage;
    };

    const float energyBefore = Race::energy;
    Tap();
    EXPECT_NEAR(Race::energy, energyBefore, 0.01f) << "no rush before her first lesson";
    EXPECT_FALSE(Race::boosting);
    // Lessons start by the duck's x position, so moving it to 11 brings on the first without
    // running there.
    race->player->GetObject().SetPosition({11, 0.05f, 0});
    world.Step(2);
    // The step counts lessons already begun, so it reads 1 while the first is still on screen.
    EXPECT_EQ(race->TutorialStep(), 1);
    EXPECT_TRUE(BigDialogue::showing);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "a lesson stops the race";
    closeBox();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "the first lesson waits for a tap";
    Tap();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "the first tap restarts the race";

    // Both go down together so that no rush is running when the low-energy lesson is due.
    Race::energy = Race::boost = 0.05f;
    world.Step(2);
    EXPECT_EQ(race->TutorialStep(), 2) << "the low-rush lesson";
    EXPECT_TRUE(race->giveEnergyBarWhenTimeRestarts);
    closeBox();
    world.Step(2);
    EXPECT_NEAR(Race::energy, 0.6f, 0.03f) << "with no item bar the energy drink is drunk at once";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    const float before = Race::energy;
    Tap();
    // An ordinary tap would take 0.2, ten times this tolerance.
    EXPECT_NEAR(Race::energy, before, 0.02f) << "past the drink the duck runs on it: no tap tires it";

    race->player->GetObject().SetPosition({56, 0.05f, 0});
    world.Step(2);
    EXPECT_EQ(race->TutorialStep(), 3) << "the guide speaks once past x 55";
    closeBox();
    // The duck is still past x 55 during this half second, so a lesson triggered by position alone
    // would open again.
    world.StepSeconds(0.5f);
    EXPECT_EQ(race->TutorialStep(), 3) << "and only once";
    EXPECT_FALSE(BigDialogue::showing);
}

}  // namespace
